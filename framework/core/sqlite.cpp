/*
 * Wraps SQLite's C calls: a Connection owns the handle, and each Statement prepared on it keeps a
 * reference to it. A Transaction brackets a write between BEGIN IMMEDIATE and COMMIT and rolls
 * back in its destructor unless commit succeeded. Every failing call goes through fail, which
 * reads the connection's extended code and system errno into a Failure and throws it, so callers
 * get numbers and never SQL or values. upgrade reads user_version and runs the schema steps that
 * remain.
 */
#include "framework/core/sqlite.h"

#include <sqlite3.h>

namespace tes::sqlite {
namespace {

[[noreturn]] void fail(sqlite3 *db) { throw Failure{sqlite3_extended_errcode(db), sqlite3_system_errno(db)}; }

void check(sqlite3 *db, int code)
{
    if (code != SQLITE_OK)
        fail(db);
}

} // namespace

Connection::Connection(const QString &path, bool readOnly)
{
    // Without SQLITE_OPEN_CREATE, a missing file fails to open instead of being created; NOFOLLOW
    // refuses a path that is a symbolic link.
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOFOLLOW;
    const int code = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr);
    if (db_)
        sqlite3_extended_result_codes(db_, 1);
    if (code != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, so the error is read from it and
        // the handle is closed before throwing; when there is no handle, the returned code stands
        // alone.
        const Failure failure{db_ ? sqlite3_extended_errcode(db_) : code, db_ ? sqlite3_system_errno(db_) : 0};
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw failure;
    }
    // Code, not data: the file's own SQL (a trigger, a view) never runs
    // functions of the program's, and a schema cannot be changed by hand.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

Connection::~Connection() { sqlite3_close_v2(db_); }

void Connection::keepJournalOnClose() { sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

void Connection::exec(const char *sql) { check(db_, sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)); }

qint64 Connection::number(const char *sql)
{
    Statement s(*this, sql);
    // A statement that gives no row yields 0 here and an empty string from text(), so an empty
    // result cannot be told from a zero.
    return s.step() ? s.number(0) : 0;
}

QString Connection::text(const char *sql)
{
    Statement s(*this, sql);
    return s.step() ? s.text(0) : QString();
}

qint64 Connection::lastInsertId() const { return sqlite3_last_insert_rowid(db_); }

int Connection::changes() const { return sqlite3_changes(db_); }

bool Connection::inTransaction() const { return !sqlite3_get_autocommit(db_); }

Statement::Statement(Connection &db, const char *sql) : db_(db)
{
    const int code = sqlite3_prepare_v2(db.handle(), sql, -1, &stmt_, nullptr);
    if (code != SQLITE_OK)
        fail(db.handle());
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement &Statement::bind(int at, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed when
    // bind returns; passing the length keeps any embedded null characters.
    check(db_.handle(), sqlite3_bind_text(stmt_, at, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement &Statement::bind(int at, qint64 number)
{
    check(db_.handle(), sqlite3_bind_int64(stmt_, at, number));
    return *this;
}

Statement &Statement::bind(int at, std::optional<double> number)
{
    check(db_.handle(), number ? sqlite3_bind_double(stmt_, at, *number) : sqlite3_bind_null(stmt_, at));
    return *this;
}

bool Statement::step()
{
    const int code = sqlite3_step(stmt_);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    // Any other code, such as busy or a disk error, throws, and the statement stays as it is until
    // reset or finalized.
    fail(db_.handle());
}

void Statement::run()
{
    while (step()) {
    }
    // Resetting also clears the bindings, so a statement that is run again must be bound again.
    reset();
}

void Statement::reset()
{
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

bool Statement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

qint64 Statement::number(int column) const { return sqlite3_column_int64(stmt_, column); }

double Statement::real(int column) const { return sqlite3_column_double(stmt_, column); }

std::optional<double> Statement::optionalReal(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return real(column);
}

QString Statement::text(int column) const
{
    const auto *utf8 = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, column));
    // The byte count is read after the text, so it is the length of that UTF-8 text; a NULL column
    // gives an empty string.
    return QString::fromUtf8(utf8, sqlite3_column_bytes(stmt_, column));
}

// If BEGIN fails, the constructor throws, no object exists, and no rollback is attempted.
Transaction::Transaction(Connection &db) : db_(db) { db_.exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction()
{
    // A failed statement may have ended the transaction already (a full
    // disk rolls it back by itself).
    if (!done_ && db_.inTransaction())
        sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit()
{
    db_.exec("COMMIT");
    // done_ is set only after COMMIT succeeds; if COMMIT throws, the destructor rolls back
    // whatever transaction is still open.
    done_ = true;
}

void upgrade(Connection &db, std::span<const char *const> steps)
{
    // For example, a file at version 0 with one step runs step 0 and is set to 1; at version 1
    // nothing runs. A higher version runs nothing and its user_version is left unchanged.
    const qint64 version = db.number("PRAGMA user_version");
    for (std::size_t i = std::size_t(version); i < steps.size(); ++i)
        db.exec(steps[i]);
    if (std::size_t(version) < steps.size())
        db.exec(QByteArray("PRAGMA user_version = ").append(QByteArray::number(qint64(steps.size()))).constData());
}

} // namespace tes::sqlite
