/*
 * Scans every child widget of a screen for output that shows a broken calculation and returns a
 * description of the first fault found, or an empty string. Labels are checked first, then line
 * edits, plain and rich text boxes, progress bars, percent panels and finally the collected
 * messages.
 */
#include "tests/common/screen_faults.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTextEdit>

namespace tes::test {

QString screenFault(QWidget *screen, const std::map<QLineEdit *, QString> &typed, const QStringList &messages)
{
    // The word boundaries keep words such as "information" from matching while still catching
    // "nan", "inf" and "Infinity" in any case.
    static const QRegularExpression bad(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    auto written = [&](QWidget *w, const QString &text) -> QString {
        if (bad.match(text).hasMatch())
            return QStringLiteral("%1 shows \"%2\"").arg(w->objectName(), text.left(80));
        return {};
    };
    for (QLabel *l : screen->findChildren<QLabel *>())
        if (QString f = written(l, l->text()); !f.isEmpty())
            return f;
    for (QLineEdit *e : screen->findChildren<QLineEdit *>()) {
        // A field is skipped only while it holds exactly the text the test typed; once the program
        // rewrites it, it is checked like any other.
        const auto own = typed.find(e);
        if (own != typed.end() && own->second == e->text())
            continue; // the user's own text
        if (qobject_cast<QComboBox *>(e->parentWidget()))
            continue; // a selector's field shows what the user typed or picked
        if (QString f = written(e, e->text()); !f.isEmpty())
            return f;
    }
    for (QPlainTextEdit *t : screen->findChildren<QPlainTextEdit *>())
        if (QString f = written(t, t->toPlainText()); !f.isEmpty())
            return f;
    for (QTextEdit *t : screen->findChildren<QTextEdit *>())
        if (QString f = written(t, t->toPlainText()); !f.isEmpty())
            return f;
    for (QProgressBar *b : screen->findChildren<QProgressBar *>())
        if (b->value() < 0 || b->value() > 100)
            return QStringLiteral("%1 at %2").arg(b->objectName()).arg(b->value());
    // Percent values: every label of a percent panel beside a bar.
    for (QGroupBox *g : screen->findChildren<QGroupBox *>()) {
        // Only group boxes with exactly this title are checked, since labels elsewhere can hold
        // numbers beyond 100.
        if (g->title() != QStringLiteral("Процентное соотношение:"))
            continue;
        for (QLabel *l : g->findChildren<QLabel *>()) {
            bool number = false;
            // Texts that are not whole numbers, such as "45%" or an empty label, fail toInt and
            // are not checked.
            const int v = l->text().toInt(&number);
            if (number && (v < 0 || v > 100))
                return QStringLiteral("%1 shows %2%").arg(l->objectName(), l->text());
        }
    }
    // A conversion message quotes the user's own text: only the rest of a
    // message is the program's.
    static const QRegularExpression quoted(QStringLiteral("^'.*' is not a valid (integer|floating point) value"),
                                           QRegularExpression::DotMatchesEverythingOption);
    for (const QString &m : messages)
        if (m.trimmed().isEmpty() || bad.match(QString(m).remove(quoted)).hasMatch())
            return QStringLiteral("message \"%1\"").arg(m);
    return {};
}

} // namespace tes::test
