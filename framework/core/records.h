#pragma once
// The patients' records: every result a user saves, kept on this machine in
// one SQLite file, `patients.sqlite` in the folder the program is given (the
// user's data folder, or the one named on the command line).
//
// What a record holds: patients, each with a label (free text, any length,
// any characters: stored and given back exactly, and only ever bound as a
// parameter, never part of a query's text), and their entries: a page's
// inputs as the user set them and its results as shown, at the time the user
// gave.
//
// Nothing is lost, no one else reads it:
// - Each change is one transaction in a WAL journal, written through to the
//   disk before the call returns: it lands whole or not at all, even if the
//   program is killed or the power fails.
// - A folder the store creates is 0700, the file 0600 (the journal files take
//   the file's mode); an existing folder or file keeps the mode it has.
//   Deleted rows are overwritten (secure_delete). The store writes nothing to
//   logs or to the terminal; its errors carry no label or value.
// - A file that is not a Tesmaryn database, is damaged, or comes from a newer
//   version of the program is never written to or replaced: the store stays
//   closed, every call throws the same StoreError, whose message names the
//   file and what to do, and the rest of the program goes on without it. A
//   file of an older version is brought up to date in one transaction.
// - A read-only folder or file, a full disk, a file kept busy by another
//   program past the wait: the call throws a StoreError with a message the
//   user can act on and changes nothing, so the same call can be tried again.
//   Two Tesmaryn windows saving at once both land (each waits for the other
//   for up to five seconds).
//
// Times are instants (kept as milliseconds since the epoch) and are shown in
// the local time of the machine.

#include <QDateTime>
#include <QString>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;

namespace tes::records {

// An input of a page as the user set it, by the control's object name: the
// item chosen in a selector (its text and its index), a check box's tick, or
// the text typed into a field.
struct Input {
    enum class Kind { choice, tick, text };
    QString control;
    Kind kind = Kind::text;
    QString text = {}; // the item's text, or the text typed
    int item = -1;     // the index of the item chosen
    bool ticked = false;

    bool operator==(const Input &) const = default;
};

// A result as the page showed it: its name or caption ("Сумма баллов:"), the
// text shown, the number it stands for where it is one, and its unit.
struct Result {
    QString name;
    QString text;
    std::optional<double> value = {};
    QString unit = {};

    bool operator==(const Result &) const = default;
};

// One saved page. `page` is the page's key, the same for every entry of that
// page whatever its caption (courses are drawn per key); `title` is what the
// page was called when saved ("Шкалы — SOFA"). The results are in the order
// the page shows them, the first being the entry's main result.
struct Entry {
    qint64 id = 0;      // given by the store
    qint64 patient = 0; // given by the store
    QString page = {};
    QString title = {};
    QDateTime at = {};      // when the findings were taken: now, or what the user set
    QDateTime savedAt = {}; // given by the store
    std::vector<Input> inputs = {};
    std::vector<Result> results = {};
    std::optional<double> total = {}; // the page's numeric total, where it has one

    bool operator==(const Entry &) const = default;
};

struct Patient {
    qint64 id = 0;
    QString label = {};
    QDateTime created = {};
    std::optional<QDateTime> firstEntry = {};
    std::optional<QDateTime> lastEntry = {};
    int entries = 0;
};

// A point of a course: a total or a result's value at an entry's time.
struct CoursePoint {
    QDateTime at = {};
    double value = 0;

    bool operator==(const CoursePoint &) const = default;
};

// A numeric result some entry of a patient has, which can be drawn as a
// course.
struct Charted {
    QString page;
    QString result;
    QString unit;

    bool operator==(const Charted &) const = default;
};

// What went wrong, as the user can act on it.
enum class Problem {
    notOurs,    // not a Tesmaryn database (another program's file, or not SQLite at all)
    damaged,    // a Tesmaryn database that fails its check, or whose pages cannot be read
    newer,      // written by a newer version of the program
    readOnly,   // the folder or the file cannot be written
    diskFull,   // no room on the disk
    busy,       // another program kept the file locked past the wait
    missing,    // the patient or entry is gone (deleted in another window)
    unreadable, // any other input or output error
};

class StoreError : public std::exception {
public:
    StoreError(Problem problem, QString message) : problem_(problem), message_(std::move(message)) {}
    Problem problem() const { return problem_; }
    // For the user, in Russian: what happened to which file, and what to do.
    const QString &message() const { return message_; }
    // The problem's name in English, without the file or any record's data.
    const char *what() const noexcept override;
    // Whether the store has closed for good (the file is not its own to
    // write): a damaged, foreign or newer file.
    bool closesStore() const;

private:
    Problem problem_;
    QString message_;
};

// The user's data folder for the records, as the platform names it (on
// Linux ~/.local/share/<organisation>/<application>).
QString defaultFolder();

class Store {
public:
    static constexpr int kSchemaVersion = 1;
    static constexpr const char *kFileName = "patients.sqlite";

    // Opens the records in `folder`, creating the folder (0700) and an empty
    // database (0600) where there is none. Never throws: a file the store
    // cannot use leaves it closed with its problem (see problem()); one that
    // could not open for a passing reason (a read-only folder, a file kept
    // busy) is tried again by making the store anew. Opening reads the whole
    // file once to check it, which takes a moment for a large file: open the
    // store before the user asks for it. A store is used from one thread at
    // a time.
    explicit Store(const QString &folder);
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    // The database file, as the user would find it.
    QString filePath() const { return path_; }
    bool isOpen() const;
    // Why the store is closed, or why the last call failed.
    const std::optional<StoreError> &problem() const { return problem_; }

    // Every call below throws StoreError when it fails; a call that changes
    // anything then has changed nothing.

    // The patients, the one with the latest entry first (patients without
    // entries by their creation, newest first).
    std::vector<Patient> patients();
    qint64 createPatient(const QString &label);
    void renamePatient(qint64 patient, const QString &label);
    // Deletes the patient with all their entries.
    void deletePatient(qint64 patient);
    // The patient last saved to or chosen, across restarts; none when that
    // patient was deleted.
    std::optional<qint64> currentPatient();
    void setCurrentPatient(qint64 patient);

    // Saves an entry for a patient, who becomes the current patient; gives
    // the entry's id.
    qint64 addEntry(qint64 patient, const Entry &entry);
    // Creates a patient and saves their first entry in one transaction.
    struct Added {
        qint64 patient = 0;
        qint64 entry = 0;
    };
    Added addEntryForNewPatient(const QString &label, const Entry &entry);
    // A patient's entries, the latest first.
    std::vector<Entry> entries(qint64 patient);
    Entry entry(qint64 id);
    void deleteEntry(qint64 id);

    // A patient's totals on a page, in time order (entries without a total
    // left out).
    std::vector<CoursePoint> totals(qint64 patient, const QString &page);
    // A result's values on a page, in time order (entries where it had no
    // number left out).
    std::vector<CoursePoint> course(qint64 patient, const QString &page, const QString &result);
    // The numeric results a patient's entries have, by page.
    std::vector<Charted> charted(qint64 patient);

private:
    friend struct StoreTestAccess; // tests: limits set on the connection
    template <typename Work> auto guarded(Work work) -> decltype(work());
    void open();
    void close();
    sqlite3 *connection() const;

    QString path_;
    struct Db;
    std::unique_ptr<Db> db_;
    std::optional<StoreError> problem_;
};

} // namespace tes::records
