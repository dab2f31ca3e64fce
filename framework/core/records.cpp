/*
 * Opens, checks, creates and upgrades the SQLite file that holds patients, their entries and each
 * entry's inputs and results, then serves reads and writes on it. The constructor runs makeFolder,
 * makeFile, checkFile and open in that order, retrying while the file is busy; a failure leaves
 * the store closed with the problem kept in problem_. Every public operation goes through guarded,
 * which rethrows that kept problem while the store is closed and turns an SQLite failure into a
 * StoreError with a user message. Three kinds of failure (not ours, damaged, newer) also close the
 * store for good, so every later call rethrows that error. Writes run in one transaction each, and
 * deletes are followed by a checkpoint so that deleted rows leave the disk.
 */
#include "framework/core/records.h"

#include "framework/core/sqlite.h"

#include <QDir>
#include <QHash>
#include <QStandardPaths>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tes::records {
namespace {

// "TsMr" in the file's header: what tells a Tesmaryn database from any other
// SQLite file.
constexpr qint64 kApplicationId = 0x54734d72;
// Used both as SQLite's busy timeout on each connection and as the total time the constructor
// keeps retrying a busy open.
constexpr int kBusyWaitMs = 5000;

// Step i turns a file of schema version i into version i + 1.
constexpr std::array<const char *, Store::kSchemaVersion> kSchema = {
    // 1: patients, their entries, each entry's inputs and results.
    "CREATE TABLE settings (key TEXT PRIMARY KEY, value ANY) STRICT, WITHOUT ROWID;"
    "CREATE TABLE patients (id INTEGER PRIMARY KEY AUTOINCREMENT, label TEXT NOT NULL,"
    "  created INTEGER NOT NULL) STRICT;"
    "CREATE TABLE entries (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    "  patient INTEGER NOT NULL REFERENCES patients (id) ON DELETE CASCADE,"
    "  page TEXT NOT NULL, title TEXT NOT NULL, at INTEGER NOT NULL, saved_at INTEGER NOT NULL,"
    "  total REAL) STRICT;"
    "CREATE INDEX entries_in_time ON entries (patient, at);"
    "CREATE INDEX entries_of_page ON entries (patient, page, at);"
    "CREATE TABLE inputs (entry INTEGER NOT NULL REFERENCES entries (id) ON DELETE CASCADE,"
    "  position INTEGER NOT NULL, control TEXT NOT NULL, kind TEXT NOT NULL, text TEXT NOT NULL,"
    "  item INTEGER NOT NULL, ticked INTEGER NOT NULL, PRIMARY KEY (entry, position)) STRICT, WITHOUT ROWID;"
    "CREATE TABLE results (entry INTEGER NOT NULL REFERENCES entries (id) ON DELETE CASCADE,"
    "  position INTEGER NOT NULL, name TEXT NOT NULL, text TEXT NOT NULL, value REAL,"
    "  unit TEXT NOT NULL, PRIMARY KEY (entry, position)) STRICT, WITHOUT ROWID;",
};

// The settings key under which the current patient's id is stored.
constexpr const char *kCurrentPatient = "current patient";

// Each problem once: its name for a developer, and what the user reads (%1
// the file's name, %2 the system's word for an input or output error).
struct ProblemText {
    Problem problem;
    const char *what;
    const char *message;
};
#define TESMARYN_RECORDS_CLOSED " Карты пациентов недоступны, остальные разделы программы работают."
// textOf searches this table in order, so each Problem must appear once; the last row also serves
// as the fallback.
constexpr ProblemText kProblemTexts[] = {
    {Problem::notOurs, "patients' records: not a Tesmaryn database",
     "Файл %1 не является базой карт пациентов Tesmaryn, и программа его не изменяет." TESMARYN_RECORDS_CLOSED
     " Чтобы начать новую базу, переименуйте этот файл или перенесите его в другую папку и перезапустите "
     "программу."},
    {Problem::damaged, "patients' records: damaged file",
     "Файл карт пациентов %1 поврежден, и программа его не изменяет." TESMARYN_RECORDS_CLOSED
     " Сохраните копию этого файла; затем восстановите его из резервной копии или, чтобы начать новую базу, "
     "переименуйте его и перезапустите программу."},
    {Problem::newer, "patients' records: file of a newer version",
     "Файл карт пациентов %1 записан более новой версией Tesmaryn, и эта версия его не "
     "изменяет." TESMARYN_RECORDS_CLOSED " Чтобы работать с картами, установите новую версию программы."},
    {Problem::readOnly, "patients' records: read-only",
     "Нет права записи в файл карт пациентов %1 или в его папку, запись не выполнена. Проверьте права доступа "
     "к папке и файлу и повторите."},
    {Problem::diskFull, "patients' records: disk full",
     "На диске нет места для файла карт пациентов %1, запись не выполнена. Освободите место на диске и повторите."},
    {Problem::busy, "patients' records: busy",
     "Файл карт пациентов %1 занят другой программой, запись не выполнена. Повторите через несколько секунд."},
    {Problem::missing, "patients' records: no such patient or entry",
     "Карты или записи больше нет в файле карт пациентов %1: возможно, она удалена в другом окне программы."},
    {Problem::unreadable, "patients' records: input or output error",
     "Ошибка чтения или записи файла карт пациентов %1 (%2). Проверьте диск и повторите."},
};
#undef TESMARYN_RECORDS_CLOSED

// Linear search over the table; a Problem with no row gets the last row's texts, the input or
// output error.
const ProblemText &textOf(Problem problem)
{
    for (const ProblemText &t : kProblemTexts)
        if (t.problem == problem)
            return t;
    return kProblemTexts[std::size(kProblemTexts) - 1];
}

// The file name is shown with the platform's separators inside «» quotes; only the unreadable text
// has a %2, so only it is given the detail.
QString messageFor(Problem problem, const QString &file, const QString &detail = {})
{
    const QString text = QString::fromUtf8(textOf(problem).message);
    const QString quoted = QStringLiteral("«%1»").arg(QDir::toNativeSeparators(file));
    // In one pass, so that a "%2" in the file's name stays as it is.
    return problem == Problem::unreadable ? text.arg(quoted, detail) : text.arg(quoted);
}

// Pairs the Problem with its user message, so the caught error carries both the developer's name
// (what) and the text to show.
StoreError errorFor(Problem problem, const QString &file, const QString &detail = {})
{
    return StoreError(problem, messageFor(problem, file, detail));
}

// What an operating-system error means to the user.
StoreError systemError(int error, const QString &file)
{
    // errno values without a case keep their system wording as the detail, for example ENOENT
    // gives the unreadable message with the text strerror returns for it.
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return errorFor(Problem::readOnly, file);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return errorFor(Problem::diskFull, file);
    default:
        return errorFor(Problem::unreadable, file, QString::fromLocal8Bit(std::strerror(error)));
    }
}

// What an SQLite result code means to the user.
StoreError sqliteError(const sqlite::Failure &failure, const QString &file)
{
    // The switch goes by the primary result code, so every extended code under SQLITE_IOERR or
    // SQLITE_BUSY lands in its primary case.
    switch (failure.primary()) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return errorFor(Problem::damaged, file);
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return errorFor(Problem::readOnly, file);
    case SQLITE_FULL:
        return errorFor(Problem::diskFull, file);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return errorFor(Problem::busy, file);
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        // When SQLite recorded an operating-system errno, that errno decides the message, so a
        // full disk seen as an I/O error still reads as disk full; without one the code falls
        // through to the generic message.
        if (failure.systemError)
            return systemError(failure.systemError, file);
        break;
    default:
        // The full extended code is compared here, since other constraint failures must not read
        // as a missing patient or entry.
        if (failure.code == SQLITE_CONSTRAINT_FOREIGNKEY)
            return errorFor(Problem::missing, file);
    }
    // The fallback uses the full code, so the detail names the exact SQLite error.
    return errorFor(Problem::unreadable, file, QString::fromUtf8(sqlite3_errstr(failure.code)));
}

// Creates the folder and any missing folder above it, each 0700 whatever
// the umask; a folder that exists is left as it is.
void makeFolder(const QString &folder, const QString &file)
{
    // Works on an absolute, cleaned path so that the recursion below always ends at the root.
    const QByteArray path = QFile::encodeName(QDir::cleanPath(QDir(folder).absolutePath()));
    struct stat st {};
    if (::stat(path.constData(), &st) == 0) {
        if (!S_ISDIR(st.st_mode))
            throw systemError(ENOTDIR, file);
        return;
    }
    // Only a missing folder is created; any other stat failure, such as no permission on a parent,
    // is reported as the system error.
    if (errno != ENOENT)
        throw systemError(errno, file);
    // The parent is made first: for /home/u/data the slash found is the one before data, so
    // /home/u is handled first; for /home the slash is at 0 and the recursion stops.
    const int slash = path.lastIndexOf('/');
    if (slash > 0)
        makeFolder(QFile::decodeName(path.left(slash)), file);
    // mkdir's mode is reduced by the umask, which is why chmod follows to force 0700 on a folder
    // this call made.
    if (::mkdir(path.constData(), 0700) != 0) {
        if (errno == EEXIST) // made meanwhile by another window
            return;
        throw systemError(errno, file);
    }
    ::chmod(path.constData(), 0700);
}

// Creates the database file empty, 0600 whatever the umask, unless there is
// one (or anything else) by that name already.
void makeFile(const QString &file)
{
    const QByteArray path = QFile::encodeName(file);
    // O_EXCL leaves an existing file untouched, and O_NOFOLLOW refuses a symbolic link in place of
    // the file; as with the folder, fchmod then undoes any umask reduction.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        // An existing name is not an error here; checkFile decides afterwards whether it is
        // usable.
        if (errno == EEXIST)
            return;
        throw systemError(errno, file);
    }
    ::fchmod(fd, 0600);
    ::close(fd);
}

// Classifies a database by its header and schema: stamped with the application id, blank, or
// anything else.
enum class Kind { empty, ours, foreign };

// What a database holds, read without changing it.
Kind kindOf(sqlite::Connection &db)
{
    // The application id is tested first, so a stamped file counts as ours whatever its schema
    // holds.
    if (db.number("PRAGMA application_id") == kApplicationId)
        return Kind::ours;
    // Blank means no user version and no tables, indexes or other schema objects; a file with
    // either but no stamp is foreign.
    if (db.number("PRAGMA user_version") == 0 && db.number("SELECT count(*) FROM sqlite_schema") == 0)
        return Kind::empty;
    return Kind::foreign;
}

// Checks the file before the store opens it for writing: an empty file (or
// empty database) is the store's to fill; anything else must be a Tesmaryn
// database of this version or an older one that passes SQLite's check.
// Reads only: the file is opened read-only, and one that does not even start
// as an SQLite database is not given to SQLite at all.
void checkFile(const QString &file)
{
    const QByteArray path = QFile::encodeName(file);
    struct stat st {};
    // stat follows links, so a link to a folder or device is caught by the regular-file test
    // below.
    if (::stat(path.constData(), &st) != 0)
        throw systemError(errno, file);
    if (!S_ISREG(st.st_mode))
        throw errorFor(Problem::notOurs, file);
    // A zero-length file is the one makeFile just created (or another window did), and open will
    // fill it.
    if (st.st_size == 0)
        return;
    // Sixteen bytes including the terminating zero, matched against the start of the file's
    // 100-byte header.
    static const char kMagic[16] = "SQLite format 3";
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw systemError(EACCES, file);
    // A file shorter than the header cannot be an SQLite database, so it is rejected before SQLite
    // sees it.
    const QByteArray header = f.read(100);
    if (header.size() < 100 || std::memcmp(header.constData(), kMagic, sizeof kMagic) != 0)
        throw errorFor(Problem::notOurs, file);
    f.close();

    // A header-only file made by another window may still read as empty here, which open then
    // fills under its write lock.
    sqlite::Connection db(file, true);
    // Another window may be filling or writing the file at this moment.
    sqlite3_busy_timeout(db.handle(), kBusyWaitMs);
    switch (kindOf(db)) {
    case Kind::empty:
        return;
    case Kind::foreign:
        throw errorFor(Problem::notOurs, file);
    case Kind::ours:
        // Only a stamped file's version is checked, since an older one will be upgraded by open.
        if (db.number("PRAGMA user_version") > Store::kSchemaVersion)
            throw errorFor(Problem::newer, file);
        // quick_check answers the single row ok on success; any other text means the file is
        // damaged.
        if (db.text("PRAGMA quick_check") != QLatin1String("ok"))
            throw errorFor(Problem::damaged, file);
    }
}

// After a delete: the journal's older copies of the pages that held the
// deleted rows are copied into the file (where secure_delete has zeroed them)
// and the journal emptied, so that the rows are nowhere on the disk. Another
// window reading at that moment keeps the journal until a later delete: the
// delete itself has landed all the same.
void forgetDeleted(sqlite::Connection &db)
{
    // A failed checkpoint is ignored, since the delete was already committed.
    try {
        db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const sqlite::Failure &) {
    }
}

// Deletes a row (and what hangs on it) in one transaction, leaving no trace.
void deleteRow(sqlite::Connection &db, const char *sql, qint64 id)
{
    // The commit precedes the checkpoint, so the checkpoint runs outside any transaction.
    sqlite::Transaction t(db);
    sqlite::Statement(db, sql).bind(1, id).run();
    t.commit();
    forgetDeleted(db);
}

// Times are stored as INTEGER milliseconds since the epoch; these two convert both ways.
qint64 msecs(const QDateTime &t) { return t.toMSecsSinceEpoch(); }
QDateTime timeOf(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms); }

// Stored as text in inputs.kind; text also covers any value the switch does not name.
QString kindName(Input::Kind kind)
{
    switch (kind) {
    case Input::Kind::choice:
        return QStringLiteral("choice");
    case Input::Kind::tick:
        return QStringLiteral("tick");
    case Input::Kind::text:
        break;
    }
    return QStringLiteral("text");
}

// Reverses kindName; an unknown stored name reads back as text.
Input::Kind kindNamed(const QString &name)
{
    if (name == QLatin1String("choice"))
        return Input::Kind::choice;
    if (name == QLatin1String("tick"))
        return Input::Kind::tick;
    return Input::Kind::text;
}

} // namespace

// Gives the developer's name of the problem, not the user message.
const char *StoreError::what() const noexcept { return textOf(problem_).what; }

// These three describe the whole file, so guarded closes the store on them; the others concern one
// operation and leave it open.
bool StoreError::closesStore() const
{
    return problem_ == Problem::notOurs || problem_ == Problem::damaged || problem_ == Problem::newer;
}

// Qt's writable per-application data folder.
QString defaultFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

// Holds the connection behind db_, whose null state marks the store closed.
struct Store::Db {
    explicit Db(const QString &path) : connection(path, false) {}
    sqlite::Connection connection;
};

// path_ is the absolute path of kFileName inside the given folder.
Store::Store(const QString &folder) : path_(QDir(folder).absoluteFilePath(QString::fromLatin1(kFileName)))
{
    // Two windows opening a new file at once meet while one of them switches
    // it to its journal or fills it, where SQLite answers "busy" at once
    // rather than waiting: the open is tried again within the usual wait.
    const auto started = std::chrono::steady_clock::now();
    // Each pass redoes every step from the folder on, so a pass after a busy answer sees whatever
    // another window finished meanwhile.
    for (;;) {
        try {
            makeFolder(folder, path_);
            makeFile(path_);
            checkFile(path_);
            open();
            problem_.reset();
            return;
        } catch (const StoreError &e) {
            close();
            problem_ = e;
        } catch (const sqlite::Failure &f) {
            close();
            problem_ = sqliteError(f, path_);
        }
        // Only busy is retried, and only until kBusyWaitMs have passed since the first try; any
        // other problem ends the constructor with the store closed.
        if (problem_->problem() != Problem::busy ||
            std::chrono::steady_clock::now() - started > std::chrono::milliseconds(kBusyWaitMs))
            return;
        // Short pause between tries, so a busy file costs at most the wait plus one pass.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The connection is told keepJournalOnClose before it is destroyed; db_ becomes null either way.
void Store::close()
{
    if (db_)
        db_->connection.keepJournalOnClose();
    db_.reset();
}

Store::~Store() = default;

bool Store::isOpen() const { return db_ != nullptr; }

// Null while the store is closed.
sqlite3 *Store::connection() const { return db_ ? db_->connection.handle() : nullptr; }

// Called only after checkFile, so the file is empty, blank, or a stamped file of this version or
// older.
void Store::open()
{
    db_ = std::make_unique<Db>(path_);
    sqlite::Connection &db = db_->connection;
    sqlite3_busy_timeout(db.handle(), kBusyWaitMs);
    // foreign_keys is what makes deletes cascade and makes entries refer only to existing
    // patients; secure_delete zeroes the freed pages that forgetDeleted relies on.
    db.exec("PRAGMA foreign_keys = ON; PRAGMA secure_delete = ON");
    // Write-ahead journaling is switched on only when not already set, since a file that is
    // already wal needs no change.
    if (db.text("PRAGMA journal_mode") != QLatin1String("wal"))
        db.text("PRAGMA journal_mode = WAL");
    db.exec("PRAGMA synchronous = FULL");
    // A file already at the current version needs no schema work and no write lock.
    if (db.number("PRAGMA user_version") >= kSchemaVersion)
        return;
    // Under the write lock, as another window may have filled the file
    // meanwhile.
    sqlite::Transaction t(db);
    // The file is classified again inside the transaction, because another window may have stamped
    // or filled it since checkFile.
    switch (kindOf(db)) {
    case Kind::foreign:
        throw errorFor(Problem::notOurs, path_);
    case Kind::empty:
        // A blank file is stamped with the application id before the schema steps, in the same
        // transaction.
        db.exec(QByteArray("PRAGMA application_id = ").append(QByteArray::number(kApplicationId)).constData());
        break;
    case Kind::ours:
        if (db.number("PRAGMA user_version") > kSchemaVersion)
            throw errorFor(Problem::newer, path_);
    }
    // sqlite::upgrade is given the steps of kSchema, in which step i takes version i to version i
    // + 1; the commit below makes stamp and upgrade land together, and a throw before it means the
    // commit is never reached.
    sqlite::upgrade(db, kSchema);
    t.commit();
}

// Every public read and write runs through here, so the closed state and the translation of SQLite
// errors are handled in one place.
template <typename Work> auto Store::guarded(Work work) -> decltype(work())
{
    // While closed, each call rethrows the problem that closed the store.
    if (!db_)
        throw *problem_;
    try {
        return work();
    } catch (const sqlite::Failure &f) {
        // A StoreError thrown by the work itself, such as missing, is not caught here and leaves
        // the store open.
        const StoreError error = sqliteError(f, path_);
        if (error.closesStore()) {
            close();
            problem_ = error;
        }
        throw error;
    }
}

std::vector<Patient> Store::patients()
{
    return guarded([&] {
        // Patients are ordered by their latest entry, or by creation when they have none, newest
        // first, with higher ids first on ties; the three subqueries give first and last entry
        // times and the entry count.
        sqlite::Statement s(db_->connection, "SELECT id, label, created,"
                                             " (SELECT min(at) FROM entries WHERE patient = p.id),"
                                             " (SELECT max(at) FROM entries WHERE patient = p.id) AS last,"
                                             " (SELECT count(*) FROM entries WHERE patient = p.id)"
                                             " FROM patients p ORDER BY coalesce(last, created) DESC, id DESC");
        std::vector<Patient> out;
        while (s.step()) {
            Patient p{.id = s.number(0), .label = s.text(1), .created = timeOf(s.number(2))};
            // min and max are both null exactly when the patient has no entries, so one test
            // covers both times.
            if (!s.isNull(3)) {
                p.firstEntry = timeOf(s.number(3));
                p.lastEntry = timeOf(s.number(4));
            }
            p.entries = int(s.number(5));
            out.push_back(std::move(p));
        }
        return out;
    });
}

namespace {

// Within the caller's transaction; gives the new patient's id.
qint64 insertPatient(sqlite::Connection &db, const QString &label)
{
    // The creation time is the current local time, stored in milliseconds.
    sqlite::Statement(db, "INSERT INTO patients (label, created) VALUES (?, ?)")
        .bind(1, label)
        .bind(2, msecs(QDateTime::currentDateTime()))
        .run();
    // The id is read right after the insert, on the same connection.
    return db.lastInsertId();
}

} // namespace

qint64 Store::createPatient(const QString &label)
{
    return guarded([&] {
        sqlite::Transaction t(db_->connection);
        const qint64 id = insertPatient(db_->connection, label);
        t.commit();
        return id;
    });
}

void Store::renamePatient(qint64 patient, const QString &label)
{
    guarded([&] {
        sqlite::Transaction t(db_->connection);
        sqlite::Statement(db_->connection, "UPDATE patients SET label = ? WHERE id = ?")
            .bind(1, label)
            .bind(2, patient)
            .run();
        // No changed row means no patient with that id; the throw comes before commit, so nothing
        // is written.
        if (db_->connection.changes() == 0)
            throw errorFor(Problem::missing, path_);
        t.commit();
    });
}

// The cascade removes the patient's entries, and through them their inputs and results.
void Store::deletePatient(qint64 patient)
{
    guarded([&] { deleteRow(db_->connection, "DELETE FROM patients WHERE id = ?", patient); });
}

std::optional<qint64> Store::currentPatient()
{
    return guarded([&]() -> std::optional<qint64> {
        // The join with patients yields nothing when the stored id names a patient since deleted,
        // so the result is then nullopt.
        sqlite::Statement s(db_->connection, "SELECT p.id FROM settings s JOIN patients p ON p.id = s.value"
                                             " WHERE s.key = ?");
        s.bind(1, QString::fromLatin1(kCurrentPatient));
        if (s.step())
            return s.number(0);
        return std::nullopt;
    });
}

namespace {

// Within the caller's transaction.
void makeCurrent(sqlite::Connection &db, qint64 patient, const QString &file)
{
    // The SELECT supplies a row only when the patient exists, so a missing patient inserts nothing
    // rather than storing a stale id.
    sqlite::Statement(db, "INSERT OR REPLACE INTO settings (key, value) SELECT ?, id FROM patients WHERE id = ?")
        .bind(1, QString::fromLatin1(kCurrentPatient))
        .bind(2, patient)
        .run();
    // Thrown inside the caller's transaction, so addEntry writes no entry for a missing patient.
    if (db.changes() == 0)
        throw errorFor(Problem::missing, file);
}

qint64 insertEntry(sqlite::Connection &db, qint64 patient, const Entry &entry)
{
    const QDateTime now = QDateTime::currentDateTime();
    // An entry without a valid time is dated now; saved_at always records now.
    sqlite::Statement(db, "INSERT INTO entries (patient, page, title, at, saved_at, total) VALUES (?, ?, ?, ?, ?, ?)")
        .bind(1, patient)
        .bind(2, entry.page)
        .bind(3, entry.title)
        .bind(4, msecs(entry.at.isValid() ? entry.at : now))
        .bind(5, msecs(now))
        .bind(6, entry.total)
        .run();
    const qint64 id = db.lastInsertId();
    sqlite::Statement input(db, "INSERT INTO inputs (entry, position, control, kind, text, item, ticked)"
                                " VALUES (?, ?, ?, ?, ?, ?, ?)");
    // Position is the input's index, so reading back ordered by position restores the saved order.
    for (std::size_t i = 0; i < entry.inputs.size(); ++i) {
        const Input &in = entry.inputs[i];
        input.bind(1, id)
            .bind(2, qint64(i))
            .bind(3, in.control)
            .bind(4, kindName(in.kind))
            .bind(5, in.text)
            .bind(6, in.item)
            .bind(7, qint64(in.ticked))
            .run();
    }
    sqlite::Statement result(db, "INSERT INTO results (entry, position, name, text, value, unit)"
                                 " VALUES (?, ?, ?, ?, ?, ?)");
    // Results are numbered the same way, from 0 in the entry's order.
    for (std::size_t i = 0; i < entry.results.size(); ++i) {
        const Result &r = entry.results[i];
        result.bind(1, id).bind(2, qint64(i)).bind(3, r.name).bind(4, r.text).bind(5, r.value).bind(6, r.unit).run();
    }
    return id;
}

} // namespace

void Store::setCurrentPatient(qint64 patient)
{
    guarded([&] {
        sqlite::Transaction t(db_->connection);
        makeCurrent(db_->connection, patient, path_);
        t.commit();
    });
}

qint64 Store::addEntry(qint64 patient, const Entry &entry)
{
    return guarded([&] {
        sqlite::Transaction t(db_->connection);
        makeCurrent(db_->connection, patient, path_);
        const qint64 id = insertEntry(db_->connection, patient, entry);
        t.commit();
        return id;
    });
}

Store::Added Store::addEntryForNewPatient(const QString &label, const Entry &entry)
{
    return guarded([&] {
        sqlite::Transaction t(db_->connection);
        // Patient, current-patient setting and entry are written in one transaction, so a failure
        // leaves none of them.
        Added added{.patient = insertPatient(db_->connection, label)};
        makeCurrent(db_->connection, added.patient, path_);
        added.entry = insertEntry(db_->connection, added.patient, entry);
        t.commit();
        return added;
    });
}

namespace {

// The entries a condition picks (`where` on table e, with one parameter),
// newest first, with their inputs and results.
std::vector<Entry> readEntries(sqlite::Connection &db, const char *where, qint64 key)
{
    const QByteArray condition(where);
    // where is spliced into the SQL as text and its one parameter bound as key; entries come
    // newest first, ties by higher id.
    sqlite::Statement s(db, ("SELECT id, patient, page, title, at, saved_at, total FROM entries e WHERE " + condition +
                             " ORDER BY at DESC, id DESC")
                                .constData());
    s.bind(1, key);
    std::vector<Entry> out;
    // Maps each entry's id to its index in out, so rows of the part queries can be handed to their
    // entry.
    QHash<qint64, std::size_t> at;
    while (s.step()) {
        at.insert(s.number(0), out.size());
        out.push_back({.id = s.number(0),
                       .patient = s.number(1),
                       .page = s.text(2),
                       .title = s.text(3),
                       .at = timeOf(s.number(4)),
                       .savedAt = timeOf(s.number(5)),
                       .total = s.optionalReal(6)});
    }
    if (out.empty())
        return out;
    // The entries' inputs or results (the entry's id first), each row given
    // to the entry it belongs to.
    const auto eachPart = [&](const char *select, const auto &add) {
        // The same condition, joined with entries as e, picks exactly the parts of the entries
        // already read; ordering by entry and position keeps each entry's parts in saved order.
        sqlite::Statement part(db, (select + (" WHERE " + condition) + " ORDER BY 1, position").constData());
        part.bind(1, key);
        // For example, with entries 7 and 5 read in that order, at holds 7 to 0 and 5 to 1, so an
        // input row of entry 5 is appended to out[1].
        while (part.step())
            add(out[at.value(part.number(0))], part);
    };
    // Inputs keep the stored kind name, item index and ticked flag, with nonzero read as ticked.
    eachPart("SELECT i.entry, i.control, i.kind, i.text, i.item, i.ticked FROM inputs i"
             " JOIN entries e ON e.id = i.entry",
             [](Entry &e, const sqlite::Statement &row) {
                 e.inputs.push_back({.control = row.text(1),
                                     .kind = kindNamed(row.text(2)),
                                     .text = row.text(3),
                                     .item = int(row.number(4)),
                                     .ticked = row.number(5) != 0});
             });
    eachPart("SELECT r.entry, r.name, r.text, r.value, r.unit FROM results r JOIN entries e ON e.id = r.entry",
             [](Entry &e, const sqlite::Statement &row) {
                 e.results.push_back(
                     {.name = row.text(1), .text = row.text(2), .value = row.optionalReal(3), .unit = row.text(4)});
             });
    return out;
}

// Reads time and value pairs in the order the caller's query gives.
std::vector<CoursePoint> readCourse(sqlite::Statement &s)
{
    std::vector<CoursePoint> out;
    while (s.step())
        out.push_back({.at = timeOf(s.number(0)), .value = s.real(1)});
    return out;
}

} // namespace

std::vector<Entry> Store::entries(qint64 patient)
{
    // All of one patient's entries, newest first, with inputs and results.
    return guarded([&] { return readEntries(db_->connection, "e.patient = ?", patient); });
}

Entry Store::entry(qint64 id)
{
    return guarded([&] {
        std::vector<Entry> found = readEntries(db_->connection, "e.id = ?", id);
        // No entry with that id reads as missing rather than as an empty Entry.
        if (found.empty())
            throw errorFor(Problem::missing, path_);
        return std::move(found.front());
    });
}

void Store::deleteEntry(qint64 id)
{
    guarded([&] { deleteRow(db_->connection, "DELETE FROM entries WHERE id = ?", id); });
}

std::vector<CoursePoint> Store::totals(qint64 patient, const QString &page)
{
    return guarded([&] {
        // Entries without a total are left out; points run oldest first, ties by id.
        sqlite::Statement s(db_->connection, "SELECT at, total FROM entries WHERE patient = ? AND page = ?"
                                             " AND total IS NOT NULL ORDER BY at, id");
        s.bind(1, patient).bind(2, page);
        return readCourse(s);
    });
}

std::vector<CoursePoint> Store::course(qint64 patient, const QString &page, const QString &result)
{
    return guarded([&] {
        // One point per result of that name with a numeric value; several in one entry keep their
        // position order.
        sqlite::Statement s(db_->connection, "SELECT e.at, r.value FROM entries e JOIN results r ON r.entry = e.id"
                                             " WHERE e.patient = ? AND e.page = ? AND r.name = ?"
                                             " AND r.value IS NOT NULL ORDER BY e.at, e.id, r.position");
        s.bind(1, patient).bind(2, page).bind(3, result);
        return readCourse(s);
    });
}

std::vector<Charted> Store::charted(qint64 patient)
{
    return guarded([&] {
        // Each distinct page, result and unit with at least one numeric value for the patient,
        // sorted by all three.
        sqlite::Statement s(db_->connection, "SELECT DISTINCT e.page, r.name, r.unit FROM entries e"
                                             " JOIN results r ON r.entry = e.id"
                                             " WHERE e.patient = ? AND r.value IS NOT NULL ORDER BY 1, 2, 3");
        s.bind(1, patient);
        std::vector<Charted> out;
        while (s.step())
            out.push_back({.page = s.text(0), .result = s.text(1), .unit = s.text(2)});
        return out;
    });
}

} // namespace tes::records
