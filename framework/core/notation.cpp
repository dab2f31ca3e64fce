/*
 * Parses arithmetic formulas over named symbols with a tokenizer and a recursive-descent parser,
 * used in two modes: with no value function it only collects symbols in order of first appearance,
 * and with one it computes the result. written re-emits a formula with symbols replaced and
 * decimal marks rewritten, copying all other text as typed. putIn joins these for a Notation: it
 * checks sex and operands, reads every operand once, applies the optional condition, and returns
 * the shown formula with its result. Malformed text raises std::invalid_argument naming the
 * formula and the reason.
 */
#include "framework/core/notation.h"

#include "framework/core/errors.h"
#include "framework/core/numbers.h"

#include <map>
#include <stdexcept>

namespace tes::calc {

namespace {

enum class Kind { Number, Symbol, Plus, Minus, Times, Divide, Root, Square, Open, Close, End };

struct Token {
    Kind kind;
    int from;   // position in the text
    int length; // characters
    QString text = {};
    double number = 0;
};

[[noreturn]] void malformed(const QString &text, const QString &why)
{
    throw std::invalid_argument(QStringLiteral("формула «%1»: %2").arg(text, why).toStdString());
}

bool symbolChar(QChar c) { return c.isLetter() || c.isDigit() || c == u'_'; }

// Whitespace only separates tokens; any other character that is not a digit, a letter or a listed
// operator raises, so written and both parser modes reject the same texts.
std::vector<Token> tokens(const QString &text)
{
    std::vector<Token> out;
    int i = 0;
    const int n = static_cast<int>(text.size());
    while (i < n) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c.isDigit()) {
            const int from = i;
            while (i < n && text[i].isDigit())
                ++i;
            // A decimal mark counts only between digits, comma or point alike: "2,5" is one number
            // 2.5, while a trailing "2," leaves the comma as a stray character that raises.
            if (i + 1 < n && (text[i] == u',' || text[i] == u'.') && text[i + 1].isDigit()) {
                ++i;
                while (i < n && text[i].isDigit())
                    ++i;
            }
            QString digits = text.mid(from, i - from);
            digits.replace(u',', u'.');
            out.push_back({Kind::Number, from, i - from, {}, digits.toDouble()});
            continue;
        }
        // A symbol must start with a letter: "2x" tokenizes as the number 2 and the symbol x, and
        // the parser then rejects the x as text after the end.
        if (c.isLetter()) {
            const int from = i;
            while (i < n && symbolChar(text[i]))
                ++i;
            out.push_back({Kind::Symbol, from, i - from, text.mid(from, i - from)});
            continue;
        }
        Kind kind;
        switch (c.unicode()) {
        case u'+':
            kind = Kind::Plus;
            break;
        case u'-':
        case u'\u2212': // −
            kind = Kind::Minus;
            break;
        case u'*':
        case u'\u00D7': // ×
        case u'\u00B7': // ·
            kind = Kind::Times;
            break;
        case u'/':
        case u'\u00F7': // ÷
            kind = Kind::Divide;
            break;
        case u'\u221A': // √
            kind = Kind::Root;
            break;
        case u'\u00B2': // ²
            kind = Kind::Square;
            break;
        case u'(':
            kind = Kind::Open;
            break;
        case u')':
            kind = Kind::Close;
            break;
        default:
            malformed(text, QStringLiteral("знак «%1»").arg(c));
        }
        out.push_back({kind, i, 1});
        ++i;
    }
    // The End token, at the text's length with no characters, lets peek look one token ahead
    // without a bounds check, since parsing stops at End.
    out.push_back({Kind::End, n, 0});
    return out;
}

// Recursive descent over the tokens:
//   sum     = product {(+|−) product}
//   product = unary {(×|/) unary}
//   unary   = − unary | √ unary | power
//   power   = primary [²]
//   primary = number | symbol | ( sum )
class Parser {
public:
    Parser(const QString &text, const std::function<double(const QString &)> *value)
        : text_(text), tokens_(tokens(text)), value_(value)
    {}

    double formula()
    {
        const double result = sum();
        if (peek() != Kind::End)
            malformed(text_, QStringLiteral("лишнее после конца"));
        return result;
    }
    const QStringList &symbols() const { return symbols_; }

private:
    Kind peek() const { return tokens_[at_].kind; }
    const Token &take() { return tokens_[at_++]; }

    double sum()
    {
        double result = product();
        while (peek() == Kind::Plus || peek() == Kind::Minus) {
            const Kind op = take().kind;
            const double right = product();
            result = op == Kind::Plus ? result + right : result - right;
        }
        return result;
    }
    double product()
    {
        double result = unary();
        while (peek() == Kind::Times || peek() == Kind::Divide) {
            const Kind op = take().kind;
            const double right = unary();
            // Without a value function, division and roots yield 0 and symbols read as 0, so
            // collecting symbols calls neither fdiv, fsqrt nor any lookup.
            result = op == Kind::Times ? result * right : (value_ ? fdiv(result, right) : 0);
        }
        return result;
    }
    // Minus and root bind looser than ²: "−a²" is −(a²) and "√a²" is √(a²), while "√4·2" is (√4)·2
    // = 4 because product takes each unary whole.
    double unary()
    {
        if (peek() == Kind::Minus) {
            take();
            return -unary();
        }
        if (peek() == Kind::Root) {
            take();
            const double under = unary();
            return value_ ? fsqrt(under) : 0;
        }
        return power();
    }
    double power()
    {
        const double base = primary();
        if (peek() == Kind::Square) {
            take();
            return base * base;
        }
        return base;
    }
    double primary()
    {
        const Token &t = take();
        switch (t.kind) {
        case Kind::Number:
            return t.number;
        case Kind::Symbol:
            // Each symbol is recorded once, in order of first appearance, in both modes.
            if (!symbols_.contains(t.text))
                symbols_ << t.text;
            return value_ ? (*value_)(t.text) : 0;
        case Kind::Open: {
            const double inner = sum();
            // The token after the inner sum is consumed whatever it is; anything but a closing
            // bracket raises.
            if (take().kind != Kind::Close)
                malformed(text_, QStringLiteral("нет закрывающей скобки"));
            return inner;
        }
        default:
            malformed(text_, QStringLiteral("ожидается число, обозначение или скобка"));
        }
    }

    const QString &text_;
    std::vector<Token> tokens_;
    const std::function<double(const QString &)> *value_;
    std::size_t at_ = 0;
    QStringList symbols_;
};

} // namespace

QStringList symbolsOf(const QString &text)
{
    Parser parser(text, nullptr);
    parser.formula();
    return parser.symbols();
}

double evaluate(const QString &text, const std::function<double(const QString &symbol)> &value)
{
    Parser parser(text, &value);
    return parser.formula();
}

QString written(const QString &text, QChar sep, const std::function<QString(const QString &symbol)> &put)
{
    QString out;
    int done = 0;
    // Text between number and symbol tokens is copied unchanged, so spacing and operator signs
    // stay as typed: "a/2,5" with sep '.' and a put giving "3" becomes "3/2.5".
    for (const Token &t : tokens(text)) {
        if (t.kind != Kind::Number && t.kind != Kind::Symbol)
            continue;
        out += text.mid(done, t.from - done);
        QString piece = text.mid(t.from, t.length);
        if (t.kind == Kind::Number)
            piece.replace(u',', sep).replace(u'.', sep);
        else
            piece = put(piece);
        out += piece;
        done = t.from + t.length;
    }
    return out + text.mid(done);
}

bool computable(const Notation &notation)
{
    // An empty formula, or an operand with no field to read from, makes the notation uncomputable.
    if (notation.text.isEmpty())
        return false;
    for (const Operand &o : notation.operands)
        if (o.from.isEmpty())
            return false;
    return true;
}

std::optional<PutIn> putIn(const Notation &notation, Values &values)
{
    // A sex-specific notation yields nothing unless the values' chosen sex matches it.
    if (!computable(notation) || (notation.sex != Sex::None && notation.sex != values.sex()))
        return std::nullopt;
    const auto fieldOf = [&notation](const QString &symbol) -> const QString & {
        for (const Operand &o : notation.operands)
            if (o.symbol == symbol)
                return o.from;
        throw std::invalid_argument(
            QStringLiteral("формула «%1»: нет операнда «%2»").arg(notation.text, symbol).toStdString());
    };
    // Every operand read first, in the order the text names them: the first
    // that is not a number raises before anything is put in.
    std::map<QString, double> read;
    QStringList symbols = symbolsOf(notation.text);
    if (notation.when)
        symbols << symbolsOf(notation.when->text);
    for (const QString &symbol : symbols)
        if (!read.count(symbol))
            read[symbol] = values(fieldOf(symbol));
    const auto value = [&read](const QString &s) { return read.at(s); };
    // A condition whose value lies outside its interval yields nothing, just as an uncomputable
    // notation does.
    if (notation.when && !notation.when->where.holds(evaluate(notation.when->text, value)))
        return std::nullopt;
    const QChar sep = values.separator();
    const auto shown = [&](const QString &symbol) {
        const QString text = generalText(read.at(symbol), sep);
        // A negative value is bracketed so it reads as one operand after a sign: in "a−b" with b
        // negative, b's text appears in brackets after the minus.
        return read.at(symbol) < 0 ? QStringLiteral("(") + text + u')' : text;
    };
    return PutIn{written(notation.text, sep, shown), evaluate(notation.text, value)};
}

} // namespace tes::calc
