#pragma once
// A thin layer over SQLite's C library for the patients' records: a
// connection, prepared statements with bound parameters, and the schema
// brought up to date one step at a time. Every failure is thrown as the
// SQLite result code it came with (extended codes), never as text: the
// records store turns codes into the user's messages, and no statement's
// values ever reach an error.

#include <QByteArray>
#include <QString>
#include <optional>
#include <span>

struct sqlite3;
struct sqlite3_stmt;

namespace tes::sqlite {

// A failed SQLite call: its extended result code (SQLITE_READONLY_DBMOVED,
// SQLITE_IOERR_WRITE, …).
struct Failure {
    int code = 0;
    int systemError = 0; // the errno behind an input or output error
    int primary() const { return code & 0xff; }
};

// An open database file.
class Connection {
public:
    // Opens an existing file; never creates one. `readOnly` opens it for
    // reading only (a read-only connection never writes the file).
    Connection(const QString &path, bool readOnly);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    sqlite3 *handle() const { return db_; }
    // Closing then leaves the journal as it is instead of copying it into
    // the file: for a file found damaged, which stays as it was found.
    void keepJournalOnClose();
    // Runs statements without parameters or rows (PRAGMAs, schema).
    void exec(const char *sql);
    // The first column of the first row of a statement without parameters.
    qint64 number(const char *sql);
    QString text(const char *sql);
    qint64 lastInsertId() const;
    int changes() const;
    bool inTransaction() const;

private:
    sqlite3 *db_ = nullptr;
};

// A prepared statement; parameters are bound by position (from 1), columns
// read by position (from 0).
class Statement {
public:
    Statement(Connection &db, const char *sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    Statement &bind(int at, const QString &text);
    Statement &bind(int at, qint64 number);
    Statement &bind(int at, int number) { return bind(at, qint64(number)); }
    Statement &bind(int at, std::optional<double> number);
    // Steps once: true while a row is there.
    bool step();
    // Steps to the end of a statement that returns no rows, then resets it
    // for the next binding.
    void run();
    void reset();

    bool isNull(int column) const;
    qint64 number(int column) const;
    double real(int column) const;
    std::optional<double> optionalReal(int column) const;
    QString text(int column) const;

private:
    Connection &db_;
    sqlite3_stmt *stmt_ = nullptr;
};

// A write transaction taken at once (BEGIN IMMEDIATE: a writer waits for
// another at the start rather than failing in the middle), rolled back
// unless committed.
class Transaction {
public:
    explicit Transaction(Connection &db);
    ~Transaction();
    void commit();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Connection &db_;
    bool done_ = false;
};

// Brings a file of schema version `PRAGMA user_version` to the last of
// `steps` (step i turns version i into version i + 1) in the caller's
// transaction, and sets user_version. A file already at the last version is
// left alone; a newer one must be refused before this.
void upgrade(Connection &db, std::span<const char *const> steps);

} // namespace tes::sqlite
