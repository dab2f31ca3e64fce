// The patients' records store: what it keeps, and that it loses nothing and
// never writes a file that is not its own.

#include "framework/core/records.h"
#include "framework/core/records_export.h"
#include "framework/core/sqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tes::records {

// The store's connection, for limits a test sets on it.
struct StoreTestAccess {
    static sqlite3 *connection(const Store &store) { return store.connection(); }
};

namespace {

// gtest prints a std::string readably, so messages use this instead of a QString.
std::string str(const QString &s) { return s.toStdString(); }

// Gives a time on day d of one fixed month, at 08:00 unless told otherwise.
QDateTime day(int d, int hour = 8, int minute = 0) { return QDateTime(QDate(2024, 3, d), QTime(hour, minute)); }

// A SOFA entry as the scales page saves it; `extra` results make it longer.
Entry sofa(const QDateTime &at, int total, int extra = 0)
{
    // One input of each kind and two results, the first with a value and a unit. With total set,
    // the entry appears in the store's totals. The base entry has 2 results, so extra=3 gives the
    // 5 that one test expects and extra=12 gives the 14 the kill test counts.
    Entry e{.page = "scales/sofa",
            .title = "Шкалы — SOFA",
            .at = at,
            .inputs = {{.control = "ComboBox101", .kind = Input::Kind::choice, .text = "3-5", .item = 4},
                       {.control = "CheckBox7", .kind = Input::Kind::tick, .ticked = true},
                       {.control = "Edit3", .kind = Input::Kind::text, .text = "1,5"}},
            .results = {{.name = "Сумма баллов:", .text = QString::number(total), .value = total, .unit = "баллы"},
                        {.name = "Заключение:", .text = "Полиорганная недостаточность"}},
            .total = total};
    // Each extra result carries 200 two-byte characters (400 bytes in UTF-8) and the value i*0.5,
    // so large extra counts spread an entry over many pages.
    for (int i = 0; i < extra; ++i)
        e.results.push_back({.name = QStringLiteral("Показатель %1").arg(i),
                             .text = QString(200, QChar(u'ж')),
                             .value = i * 0.5,
                             .unit = "мкмоль/л"});
    return e;
}

// Opens a connection of its own, apart from any Store, so the count shows what the file holds
// rather than what the store reports.
qint64 count(const QString &file, const char *sql)
{
    sqlite::Connection db(file, true);
    return db.number(sql);
}

// Masking with 07777 keeps only the permission bits, dropping the file type. A failed stat fails
// the test and names the path.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << str(path);
    return st.st_mode & 07777;
}

// A file's bytes and modification time, to show it was not written.
struct Snapshot {
    // Both parts are compared because rewriting the same bytes would still move the modification
    // time.
    QByteArray bytes;
    timespec mtime{};

    // Reads the whole file and its time in nanoseconds (st_mtim), so even a quick rewrite shows
    // up.
    static Snapshot of(const QString &path)
    {
        Snapshot s;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        s.bytes = f.readAll();
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        s.mtime = st.st_mtim;
        return s;
    }
    // Equal only when the bytes match and both the seconds and nanoseconds of the time match.
    bool operator==(const Snapshot &o) const
    {
        return bytes == o.bytes && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec;
    }
};

// Truncates, so the file ends up holding exactly these bytes. An empty array leaves a zero-length
// file.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Writes in place at the offset without truncating, to damage a file that is otherwise whole.
void overwrite(const QString &path, qint64 at, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(at));
    f.write(bytes);
}

// ---- what it keeps ---------------------------------------------------------

class Records : public ::testing::Test {
protected:
    // Each test starts in a fresh folder, which is removed after it.
    QTemporaryDir dir;
    // The store's database file inside the test's folder.
    QString file() const { return dir.filePath(Store::kFileName); }
};

TEST_F(Records, AnEntryIsReadBackAsSavedTheLatestFirst)
{
    // If the store fails to open, its problem message explains why.
    Store store(dir.path());
    ASSERT_TRUE(store.isOpen()) << str(store.problem()->message());
    const qint64 patient = store.createPatient("Палата 3, койка 2");
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    const qint64 monday = store.addEntry(patient, sofa(day(4), 4));
    const qint64 wednesday = store.addEntry(patient, sofa(day(6), 9, 3));
    // A late entry: saved last, taken on Tuesday.
    Entry tuesday = sofa(day(5, 23, 59), 7);
    // With no total and no value for its first result, the entry checks that missing numbers come
    // back as empty optionals, not zeros.
    tuesday.total.reset();
    tuesday.results[0].value.reset();
    const qint64 late = store.addEntry(patient, tuesday);

    // Entries are ordered by the time they were taken, newest first: the 6th, then the 5th at
    // 23:59, then the 4th, even though the 5th was saved last.
    const std::vector<Entry> entries = store.entries(patient);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].id, wednesday);
    EXPECT_EQ(entries[1].id, late);
    EXPECT_EQ(entries[2].id, monday);
    // Only the fields the store assigns (id, patient, savedAt) are copied in, so the comparison
    // proves every input and result came back unchanged.
    Entry expected = tuesday;
    expected.id = late;
    expected.patient = patient;
    expected.savedAt = entries[1].savedAt;
    EXPECT_EQ(entries[1], expected);
    EXPECT_GE(entries[1].savedAt, before);
    EXPECT_LE(entries[1].savedAt, QDateTime::currentDateTime());
    // Two base results plus three extras.
    EXPECT_EQ(store.entry(wednesday).results.size(), 5u);
    EXPECT_EQ(store.entry(wednesday), entries[0]);

    // After a delete, reading the entry throws StoreError with Problem::missing instead of
    // returning an empty entry.
    store.deleteEntry(monday);
    EXPECT_EQ(store.entries(patient).size(), 2u);
    try {
        store.entry(monday);
        ADD_FAILURE() << "a deleted entry was read";
    } catch (const StoreError &e) {
        EXPECT_EQ(e.problem(), Problem::missing);
    }
}

TEST_F(Records, PatientsWithTheirFirstAndLastEntriesAndTheCurrentOneAcrossRestarts)
{
    // The ids are kept outside the block so they can be checked after the store reopens.
    qint64 early = 0, late = 0, empty = 0;
    {
        // This store is destroyed at the closing brace, so the next Store reads everything back
        // from the file.
        Store store(dir.path());
        early = store.createPatient("Ранний");
        late = store.createPatient("Поздний");
        empty = store.createPatient("Без записей");
        store.addEntry(late, sofa(day(10), 3));
        store.addEntry(early, sofa(day(2), 5));
        store.addEntry(early, sofa(day(1), 6)); // entered late, taken earlier
        // The current patient is early at this point. The call below changes it, and the change
        // must survive the restart.
        EXPECT_EQ(store.currentPatient(), early);
        store.setCurrentPatient(late);
    }
    Store store(dir.path());
    EXPECT_EQ(store.currentPatient(), late);
    const std::vector<Patient> patients = store.patients();
    ASSERT_EQ(patients.size(), 3u);
    // Created now, without entries, it is the most recent.
    EXPECT_EQ(patients[0].id, empty);
    EXPECT_FALSE(patients[0].firstEntry);
    EXPECT_EQ(patients[0].entries, 0);
    EXPECT_EQ(patients[1].id, late);
    EXPECT_EQ(patients[2].id, early);
    EXPECT_EQ(patients[2].label, "Ранний");
    // First and last come from the times the entries were taken: day 1 was saved after day 2 but
    // is the first.
    EXPECT_EQ(patients[2].firstEntry, day(1));
    EXPECT_EQ(patients[2].lastEntry, day(2));
    EXPECT_EQ(patients[2].entries, 2);

    store.renamePatient(early, "Палата 5");
    EXPECT_EQ(store.patients()[2].label, "Палата 5");
    // Deleting the current patient leaves no current patient.
    store.deletePatient(late);
    EXPECT_EQ(store.currentPatient(), std::nullopt);
    EXPECT_EQ(store.patients().size(), 2u);
    // Deleting the patient also removed its entry with that entry's inputs and results. Two SOFA
    // entries remain, each with 3 inputs and 2 results, giving 2, 6 and 4 rows.
    for (const char *table : {"entries", "inputs", "results"})
        EXPECT_EQ(count(file(), QByteArray("SELECT count(*) FROM ").append(table).constData()),
                  QByteArray(table) == "entries"  ? 2
                  : QByteArray(table) == "inputs" ? 6
                                                  : 4)
            << table;

    // A patient deleted in another window.
    for (const std::function<void()> &call : {std::function<void()>([&] { store.addEntry(late, sofa(day(3), 1)); }),
                                              std::function<void()>([&] { store.renamePatient(late, "x"); }),
                                              std::function<void()>([&] { store.setCurrentPatient(late); })}) {
        // Each write to the deleted id throws Problem::missing, and the store stays open, because
        // a missing row does not close it.
        try {
            call();
            ADD_FAILURE() << "a deleted patient was written to";
        } catch (const StoreError &e) {
            EXPECT_EQ(e.problem(), Problem::missing);
            EXPECT_TRUE(store.isOpen());
        }
    }
    // Reading a deleted patient's entries gives an empty list, not an error.
    EXPECT_EQ(store.entries(late).size(), 0u);
}

TEST_F(Records, CoursesOfTotalsAndOfANamedResultInTimeOrder)
{
    Store store(dir.path());
    // Creates the patient and its first entry together, and returns the new patient's id among its
    // fields.
    const auto added = store.addEntryForNewPatient("Койка 1", sofa(day(3), 6, 2));
    const qint64 p = added.patient;
    store.addEntry(p, sofa(day(1), 4, 2));
    // An entry with no total is left out of totals() even though it was saved.
    Entry noTotal = sofa(day(2), 0);
    noTotal.total.reset();
    store.addEntry(p, noTotal);
    // Two results share a name, and the second has no value ("-"), so only the first can join the
    // course.
    Entry clearance{.page = "calculators/kidney",
                    .title = "Калькуляторы — Почки",
                    .at = day(2, 9),
                    .results = {{.name = "Клиренс креатинина", .text = "54,5", .value = 54.5, .unit = "мл/мин"},
                                {.name = "Клиренс креатинина", .text = "-"}}};
    store.addEntry(p, clearance);
    clearance.at = day(1, 9);
    clearance.results[0] = {.name = "Клиренс креатинина", .text = "61", .value = 61, .unit = "мл/мин"};
    store.addEntry(p, clearance);
    // Another patient's entry must not leak into this patient's courses.
    const qint64 other = store.createPatient("Другой");
    store.addEntry(other, sofa(day(1, 7), 11));

    // In time order: 4 on day 1, 6 on day 3, with the day-2 entry without a total skipped.
    EXPECT_EQ(store.totals(p, "scales/sofa"), (std::vector<CoursePoint>{{day(1), 4}, {day(3), 6}}));
    EXPECT_EQ(store.course(p, "calculators/kidney", "Клиренс креатинина"),
              (std::vector<CoursePoint>{{day(1, 9), 61}, {day(2, 9), 54.5}}));
    // "Показатель 1" has the value 1*0.5 in each of the two entries that carry extras.
    EXPECT_EQ(store.course(p, "scales/sofa", "Показатель 1"), (std::vector<CoursePoint>{{day(1), 0.5}, {day(3), 0.5}}));
    EXPECT_TRUE(store.totals(p, "scales/apache2").empty());
    // Each distinct page, result name and unit that has a value appears once, sorted by page and
    // then by name. The valueless "Заключение:" and the kidney entry's second result add nothing.
    EXPECT_EQ(store.charted(p), (std::vector<Charted>{{"calculators/kidney", "Клиренс креатинина", "мл/мин"},
                                                      {"scales/sofa", "Показатель 0", "мкмоль/л"},
                                                      {"scales/sofa", "Показатель 1", "мкмоль/л"},
                                                      {"scales/sofa", "Сумма баллов:", "баллы"}}));
}

// ---- labels ------------------------------------------------------------------

// Splits RFC 4180 text (";" separated) into lines of fields.
std::vector<QStringList> parseCsv(const QString &text)
{
    // Starts with one empty line that the first fields go into.
    std::vector<QStringList> lines(1);
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote becomes one quote and a single quote ends the quoting,
            // so a;"b""c" gives the fields a and b"c.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                field += text[++i];
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u';') {
            lines.back() << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            lines.back() << field;
            field.clear();
            lines.emplace_back();
            ++i;
        } else {
            field += c;
        }
    }
    // The final CRLF opens an empty line, which is dropped here.
    if (lines.back().isEmpty() && field.isEmpty())
        lines.pop_back();
    return lines;
}

TEST_F(Records, OddLabelsAreStoredShownAndExportedExactly)
{
    // Labels with quotes and semicolons, text shaped like SQL, emoji joined by zero-width joiners,
    // line breaks, surrounding spaces, an embedded NUL, ten thousand characters, and the empty
    // text. Each one must round-trip unchanged.
    const QString labels[] = {
        "Иванов \"Иван\"; палата 3",
        "'; DROP TABLE patients; --",
        "Robert'); DELETE FROM entries WHERE ('1'='1",
        "койка 7 🛏️ 👨‍⚕️",
        "строка 1\nстрока 2\r\nстрока 3",
        "  пробелы  ",
        QString("ноль") + QChar(0) + "внутри",
        QString(10000, QChar(u'ы')) + "конец",
        "",
    };
    std::vector<qint64> ids;
    {
        Store store(dir.path());
        for (const QString &label : labels) {
            ids.push_back(store.createPatient(label));
            Entry e = sofa(day(1), 3);
            e.results[1].text = label; // a result's text with the same characters
            store.addEntry(ids.back(), e);
        }
    }
    Store store(dir.path());
    ASSERT_TRUE(store.isOpen());
    const std::vector<Patient> patients = store.patients();
    ASSERT_EQ(patients.size(), std::size(labels));
    // Both tables still exist, so the SQL-shaped labels were stored only as data.
    EXPECT_EQ(count(file(), "SELECT count(*) FROM sqlite_schema WHERE name IN ('patients', 'entries')"), 2);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Each patient is found by id, so the check does not depend on the list's order.
        const auto found = std::find_if(patients.begin(), patients.end(), [&](auto &p) { return p.id == ids[i]; });
        ASSERT_NE(found, patients.end());
        EXPECT_EQ(found->label, labels[i]) << i;
        EXPECT_EQ(found->entries, 1) << i;
        const std::vector<Entry> entries = store.entries(ids[i]);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].results[1].text, labels[i]) << i;

        // Four lines: the label, the header, and one row for each of the entry's two results.
        // lines[3] is the "Заключение:" row, and its field 4 holds the text trimmed, as csv writes
        // it.
        const QByteArray file = csv(labels[i], entries);
        const std::vector<QStringList> lines = parseCsv(QString::fromUtf8(file.mid(3)));
        ASSERT_EQ(lines.size(), 4u) << i;
        EXPECT_EQ(lines[0], QStringList({"Метка", labels[i]})) << i;
        EXPECT_EQ(lines[3].size(), 6) << i;
        EXPECT_EQ(lines[3][4], labels[i].trimmed()) << i;
    }
    // Labels need not be unique: two patients may share one, and entries stay tied to the id.
    store.renamePatient(ids[0], labels[1]);
    EXPECT_EQ(store.entries(ids[0])[0].patient, ids[0]);
    const auto renamed = store.patients();
    EXPECT_EQ(std::count_if(renamed.begin(), renamed.end(), [&](auto &p) { return p.label == labels[1]; }), 2);
}

// ---- the file ----------------------------------------------------------------

TEST_F(Records, CreatesItsFolders0700AndFiles0600WhateverTheUmaskAndLeavesExistingFoldersAlone)
{
    // The existing folder is set to 0755 to show that the store leaves its mode alone.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath("share/Tesmaryn");
    // With umask 0, a mode taken from defaults would let anyone read. The files must still come
    // out 0600.
    const mode_t umaskWas = ::umask(0);
    {
        Store store(folder);
        ASSERT_TRUE(store.isOpen()) << str(store.problem()->message());
        store.addEntryForNewPatient("Койка 1", sofa(day(1), 2));
        const QString file = QDir(folder).filePath(Store::kFileName);
        EXPECT_EQ(store.filePath(), file);
        // The WAL and shared-memory files are checked while the store is open, since that is when
        // the -shm file exists.
        for (const QString suffix : {"", "-wal", "-shm"})
            EXPECT_EQ(modeOf(file + suffix), 0600u) << str(suffix);
    }
    ::umask(0277); // would leave the owner unable to write
    {
        // With umask 0277 the owner could not write, yet the new folder is 0700 and the file 0600,
        // so the modes do not follow the umask.
        Store store(dir.filePath("other"));
        ASSERT_TRUE(store.isOpen()) << str(store.problem()->message());
        store.createPatient("x");
        EXPECT_EQ(modeOf(dir.filePath("other")), 0700u);
        EXPECT_EQ(modeOf(dir.filePath("other/") + Store::kFileName), 0600u);
    }
    ::umask(umaskWas);
    // Both folders the store made have 0700, while the temporary folder it found keeps its 0755.
    EXPECT_EQ(modeOf(dir.filePath("share")), 0700u);
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(dir.path()), 0755u);

    // A WAL journal, overwriting what is deleted, the program's own schema
    // version and identity.
    const QString file = QDir(folder).filePath(Store::kFileName);
    sqlite::Connection db(file, true);
    // WAL journal mode is stored in the file itself, and user_version matches the store's schema
    // version. A non-zero application_id marks the file as the program's own.
    EXPECT_EQ(db.text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(db.number("PRAGMA user_version"), Store::kSchemaVersion);
    EXPECT_NE(db.number("PRAGMA application_id"), 0);
}

TEST_F(Records, DeletedRecordsLeaveNoTraceOnTheDisk)
{
    // The marker is distinctive, so any match on disk comes from these records.
    const QString marker = "Пациент-метка-7f3a";
    const QByteArray bytes = marker.toUtf8();
    Store store(dir.path());
    const qint64 kept = store.createPatient("Остается");
    store.addEntry(kept, sofa(day(1), 1, 5));
    const auto added = store.addEntryForNewPatient(marker, sofa(day(1), 2, 20));
    Entry e = sofa(day(2), 3, 20);
    e.results[1].text = marker;
    const qint64 entry = store.addEntry(kept, e);

    // Counts the marker's UTF-8 bytes in the main file and in the WAL, since deleted content could
    // survive in either. A missing file adds nothing.
    const auto traces = [&] {
        QByteArray all;
        for (const QString suffix : {"", "-wal"}) {
            QFile f(file() + suffix);
            if (f.open(QIODevice::ReadOnly))
                all += f.readAll();
        }
        return all.count(bytes);
    };
    // The marker must be on disk before the deletes, or a zero afterwards would prove nothing.
    ASSERT_GT(traces(), 0);
    // The marker sits both in a patient's label and in another patient's entry, and both are
    // deleted. The kept patient's other entry must remain.
    store.deletePatient(added.patient);
    store.deleteEntry(entry);
    EXPECT_EQ(traces(), 0);
    EXPECT_EQ(store.entries(kept).size(), 1u);
}

// ---- files that are not the store's to write ------------------------------------

struct Refused {
    // Shown by SCOPED_TRACE so a failure names its case.
    const char *name;
    // Builds the file at the given path before the store tries to open it.
    std::function<void(const QString &file)> make;
    Problem problem;
    // A phrase the problem message must contain.
    const char *says;
};

// A Tesmaryn database with a few pages of entries, closed.
void makeRecords(const QString &file)
{
    // The store takes the folder and names the file itself, so the path must end in
    // Store::kFileName. Twenty entries with four extras each make the file reach past the offsets
    // the damage cases overwrite.
    Store store(QFileInfo(file).path());
    const qint64 p = store.createPatient("Койка 1");
    for (int i = 0; i < 20; ++i)
        store.addEntry(p, sofa(day(1 + i % 28), i, 4));
}

TEST_F(Records, AFileNotItsOwnIsNeverWrittenAndTheStoreSaysWhatToDo)
{
    const std::vector<Refused> cases = {
        {"a text file", [](const QString &f) { writeFile(f, "Фамилия;Диагноз\nИванов;сепсис\n"); }, Problem::notOurs,
         "не является базой карт пациентов Tesmaryn"},
        {"a short file", [](const QString &f) { writeFile(f, "SQLite format 3"); }, Problem::notOurs,
         "не является базой карт пациентов Tesmaryn"},
        {"another program's database",
         [](const QString &f) {
             // Built with the raw sqlite3 API, so none of the store's code touches this file.
             sqlite3 *db = nullptr;
             sqlite3_open(QFile::encodeName(f).constData(), &db);
             sqlite3_exec(db, "CREATE TABLE notes (text); INSERT INTO notes VALUES ('x');", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         Problem::notOurs, "не является базой карт пациентов Tesmaryn"},
        {"a page overwritten",
         [](const QString &f) {
             makeRecords(f);
             overwrite(f, 3 * 4096, QByteArray(4096, '\x5a'));
         },
         Problem::damaged, "поврежден"},
        {"a header overwritten",
         [](const QString &f) {
             makeRecords(f);
             overwrite(f, 16, QByteArray("\x00\x07\x01\x01", 4));
         },
         Problem::damaged, "поврежден"},
        {"a newer version's file",
         [](const QString &f) {
             makeRecords(f);
             sqlite::Connection db(f, false);
             db.exec("PRAGMA user_version = 2");
         },
         Problem::newer, "более новой версией"},
    };
    for (const Refused &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString file = folder.filePath(Store::kFileName);
        c.make(file);
        // Removing any -wal and -shm files left by the setup leaves the main file alone, and that
        // file is what the snapshot compares.
        QFile::remove(file + "-wal");
        QFile::remove(file + "-shm");
        const Snapshot before = Snapshot::of(file);
        std::this_thread::sleep_for(std::chrono::milliseconds(10)); // a write would move the time

        // Opening twice shows that a refused open changes nothing that would alter the second
        // attempt.
        for (int attempt = 0; attempt < 2; ++attempt) {
            Store store(folder.path());
            ASSERT_FALSE(store.isOpen());
            ASSERT_TRUE(store.problem());
            EXPECT_EQ(store.problem()->problem(), c.problem);
            // Problems with the file close the store, unlike the missing row that left it open
            // above.
            EXPECT_TRUE(store.problem()->closesStore());
            const QString message = store.problem()->message();
            // The message names the file in «» quotes, says what is wrong, and says the rest of
            // the program still works.
            EXPECT_TRUE(message.contains("«" + file + "»")) << str(message);
            EXPECT_TRUE(message.contains(c.says)) << str(message);
            EXPECT_TRUE(message.contains("остальные разделы программы работают")) << str(message);
            // Every call on the closed store throws StoreError carrying the same message as
            // problem().
            for (const std::function<void()> &call : {std::function<void()>([&] { store.createPatient("x"); }),
                                                      std::function<void()>([&] { store.patients(); }),
                                                      std::function<void()>([&] { store.deletePatient(1); })}) {
                try {
                    call();
                    ADD_FAILURE() << "a closed store answered";
                } catch (const StoreError &e) {
                    EXPECT_EQ(e.message(), message);
                }
            }
        }
        // The bytes and the nanosecond modification time are unchanged after both attempts.
        EXPECT_TRUE(Snapshot::of(file) == before);
    }
}

// user_version counts the steps already applied, and upgrade runs only the steps past it. At
// version 1, v3 runs just its second and third steps: b gets 1+1=2 and a gains z=3.
TEST(RecordsSchema, AnOlderFileIsUpgradedInOneTransaction)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("schema.sqlite");
    // An empty file, which the connection opens as a new database.
    writeFile(file, {});
    const char *const v1[] = {"CREATE TABLE a (x); INSERT INTO a VALUES (1);"};
    const char *const v3[] = {v1[0], "CREATE TABLE b (y); INSERT INTO b SELECT x + 1 FROM a;",
                              "ALTER TABLE a ADD COLUMN z DEFAULT 3;"};
    // The second step would succeed and the third fails, so this checks that the second is rolled
    // back too.
    const char *const failing[] = {v1[0], v3[1], "ALTER TABLE nowhere ADD COLUMN z;"};
    sqlite::Connection db(file, false);
    {
        sqlite::Transaction t(db);
        sqlite::upgrade(db, v1);
        t.commit();
    }
    ASSERT_EQ(db.number("PRAGMA user_version"), 1);
    // A step that fails leaves the file at its version, without the steps before it.
    try {
        sqlite::Transaction t(db);
        sqlite::upgrade(db, failing);
        t.commit();
        ADD_FAILURE() << "a failing step passed";
    } catch (const sqlite::Failure &) {
    }
    // The transaction was never committed, so its destructor undid table b and the version stays
    // at 1.
    EXPECT_EQ(db.number("PRAGMA user_version"), 1);
    EXPECT_EQ(db.number("SELECT count(*) FROM sqlite_schema WHERE name = 'b'"), 0);
    {
        sqlite::Transaction t(db);
        sqlite::upgrade(db, v3);
        t.commit();
    }
    EXPECT_EQ(db.number("PRAGMA user_version"), 3);
    EXPECT_EQ(db.number("SELECT x + y + z FROM a, b"), 1 + 2 + 3);
    // Already at version 3, nothing runs. If step 2 ran again, b would gain a second row.
    sqlite::upgrade(db, v3); // nothing left to do
    EXPECT_EQ(db.number("SELECT count(*) FROM b"), 1);
}

TEST_F(Records, AnEmptyFileOrDatabaseBecomesTheStore)
{
    for (bool database : {false, true}) {
        QTemporaryDir folder;
        const QString file = folder.filePath(Store::kFileName);
        writeFile(file, {});
        // Creating and dropping a table leaves a valid header with WAL mode but no tables, which
        // the store must adopt rather than refuse.
        if (database) { // a database whose creation was cut short: a header, no tables
            sqlite::Connection db(file, false);
            db.exec("PRAGMA journal_mode = WAL; CREATE TABLE t (x); DROP TABLE t;");
        }
        Store store(folder.path());
        ASSERT_TRUE(store.isOpen()) << database;
        store.createPatient("x");
        EXPECT_EQ(count(file, "PRAGMA user_version"), Store::kSchemaVersion);
    }
}

// ---- failures at a save ------------------------------------------------------

TEST_F(Records, AFullDiskAtASaveSaysSoAndLeavesNothingHalfWritten)
{
    Store store(dir.path());
    const qint64 p = store.createPatient("Койка 1");
    store.addEntry(p, sofa(day(1), 1));
    sqlite3 *db = StoreTestAccess::connection(store);
    // SQLite does not let max_page_count drop below the current size, so in effect the file can no
    // longer grow and the bigger save must fail.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr), SQLITE_OK);
    const Entry big = sofa(day(2), 5, 200);
    try {
        store.addEntry(p, big);
        ADD_FAILURE() << "saved past the end of the disk";
    } catch (const StoreError &e) {
        // A full disk becomes Problem::diskFull, with a message that names the file.
        EXPECT_EQ(e.problem(), Problem::diskFull);
        EXPECT_TRUE(e.message().contains("нет места")) << str(e.message());
        EXPECT_TRUE(e.message().contains(file())) << str(e.message());
    }
    // The store stays open. The earlier entry's 2 result rows are all that remain, so nothing of
    // the failed entry was left half-written.
    EXPECT_TRUE(store.isOpen());
    EXPECT_EQ(store.entries(p).size(), 1u);
    EXPECT_EQ(count(file(), "SELECT count(*) FROM results"), 2);
    // Room made, the same save goes through.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA max_page_count = 1000000", nullptr, nullptr, nullptr), SQLITE_OK);
    // Once the limit is raised, the same entry saves, so the failure left no transaction stuck
    // open.
    store.addEntry(p, big);
    EXPECT_EQ(store.entries(p).size(), 2u);
}

// Runs `work` in a child process and gives what it wrote to its pipe.
QByteArray inChild(const std::function<void(int fd)> &work)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    // A fork failure is not checked separately.
    const pid_t pid = ::fork();
    // The child closes its read end, runs the work, and leaves with _exit. That skips the atexit
    // handlers and stdio flushes copied from the parent. An exception becomes exit code 3.
    if (pid == 0) {
        ::close(fds[0]);
        try {
            work(fds[1]);
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    // Only once the parent has closed its own write end does read reach end-of-file when the child
    // exits.
    QByteArray out;
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        out.append(buf, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return out;
}

void say(int fd, const QString &line)
{
    // One line per call, ending in a newline, so the parent can split the output on '\n'.
    const QByteArray bytes = line.toUtf8() + '\n';
    [[maybe_unused]] const ssize_t written = ::write(fd, bytes.constData(), size_t(bytes.size()));
}

QString problemOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const StoreError &e) {
        // e.what() is a fixed category in Latin-1, such as "patients' records: read-only", and
        // message() is the text for the user. The expected lines compare both.
        return QString::fromLatin1(e.what()) + " | " + e.message();
    }
    return "saved";
}

// The folder or the file read-only. As root, permissions do not stop
// writing: the child process gives up root first, as a user would run.
TEST_F(Records, AReadOnlyFolderOrFileAtASaveSaysSoAndChangesNothing)
{
    // This is the store's first patient, so its id is 1 and it has 20 entries.
    makeRecords(file());
    const bool root = ::geteuid() == 0;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray path = QFile::encodeName(file());
    // Files owned by this user id, with permission bits that keep its owner out, stop a child that
    // has given up root.
    constexpr uid_t kNobody = 65534;
    if (root) {
        ASSERT_EQ(::chown(folder.constData(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(path.constData(), kNobody, kNobody), 0);
    }
    const Snapshot before = Snapshot::of(file());
    const auto asUser = [&](int fd, const std::function<void()> &work) {
        // The group is set before the user, because once the user is no longer root its group can
        // no longer be changed.
        if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            say(fd, "cannot drop root");
            return;
        }
        work();
    };

    // The file read-only in a writable folder: it reads, a save fails.
    ASSERT_EQ(::chmod(path.constData(), 0400), 0);
    const QStringList fileOnly = QString::fromUtf8(inChild([&](int fd) {
                                     asUser(fd, [&] {
                                         Store store(dir.path());
                                         say(fd, store.isOpen() ? "open" : "closed");
                                         say(fd, QString::number(store.entries(1).size()));
                                         say(fd, problemOf([&] { store.addEntry(1, sofa(day(2), 1)); }));
                                     });
                                 })).split('\n');
    // A child that could not switch users has checked nothing, so the test is skipped.
    if (fileOnly.value(0) == "cannot drop root")
        GTEST_SKIP() << "cannot run a child as another user";
    ASSERT_GE(fileOnly.size(), 3) << str(fileOnly.join('|'));
    // A read-only file still opens and reads, and only the save fails, with a message naming the
    // file.
    EXPECT_EQ(fileOnly[0], "open");
    EXPECT_EQ(fileOnly[1], "20");
    EXPECT_TRUE(fileOnly[2].startsWith("patients' records: read-only | Нет права записи")) << str(fileOnly[2]);
    EXPECT_TRUE(fileOnly[2].contains(file())) << str(fileOnly[2]);

    // The folder read-only too: nothing opens, nothing is written.
    QFile::remove(file() + "-wal");
    QFile::remove(file() + "-shm");
    // Without write permission on the folder, no -wal or -shm file can be made there, and the
    // store reports itself closed.
    ASSERT_EQ(::chmod(folder.constData(), 0500), 0);
    const QStringList folderToo = QString::fromUtf8(inChild([&](int fd) {
                                      asUser(fd, [&] {
                                          Store store(dir.path());
                                          say(fd, store.isOpen() ? "open" : "closed");
                                          say(fd, problemOf([&] { store.addEntry(1, sofa(day(2), 1)); }));
                                      });
                                  })).split('\n');
    ::chmod(folder.constData(), 0700);
    ::chmod(path.constData(), 0600);
    // This runs after the permissions are restored, so a failing check still leaves the folder
    // removable.
    ASSERT_GE(folderToo.size(), 2) << str(folderToo.join('|'));
    EXPECT_EQ(folderToo[0], "closed");
    EXPECT_TRUE(folderToo[1].startsWith("patients' records: read-only | Нет права записи")) << str(folderToo[1]);
    // Neither child changed a byte or the time of the file, and it still reads in full.
    EXPECT_TRUE(Snapshot::of(file()) == before);
    EXPECT_EQ(Store(dir.path()).entries(1).size(), 20u);
}

// ---- processes -----------------------------------------------------------------

// Saves in a loop, each save's id reported on the pipe once the save returns,
// until it is killed.
[[noreturn]] void saveForever(const QString &folder, int fd)
{
    // Exit code 4 means the store did not open, which the killing test would see as an exit rather
    // than a kill.
    Store store(folder);
    if (!store.isOpen())
        ::_exit(4);
    const qint64 p = store.createPatient("Койка 1");
    for (int i = 0;; ++i) {
        const qint64 id = store.addEntry(p, sofa(day(1 + i % 28), i % 24, 12));
        // An id goes on the pipe only after addEntry has returned. Eight bytes are below PIPE_BUF,
        // so each id arrives whole.
        if (::write(fd, &id, sizeof id) != sizeof id)
            ::_exit(5);
    }
}

TEST_F(Records, KilledWhileSavingItKeepsEverySaveThatReturned)
{
    // A fixed seed makes the kill delays repeat from run to run.
    std::mt19937 random(20240305);
    // The ids accumulate across rounds, so each round checks every save reported so far, not just
    // its own.
    std::set<qint64> reported;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            saveForever(dir.path(), fds[1]);
        }
        ::close(fds[1]);
        // The child is killed somewhere between 40 and 199 milliseconds in.
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + random() % 160));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Only a SIGKILL counts. An exit would mean the child stopped saving on its own.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving child ended by itself: " << status;
        qint64 id = 0;
        std::size_t before = reported.size();
        // The child's death closed the write end, so this drains what is left and stops at
        // end-of-file.
        while (::read(fds[0], &id, sizeof id) == sizeof id)
            reported.insert(id);
        ::close(fds[0]);
        EXPECT_GT(reported.size(), before) << "no save returned before the kill";

        {
            sqlite::Connection db(file(), true);
            // After the kill, the file must pass SQLite's integrity check, and every reported
            // entry must still hold all of its 14 results (2 base and 12 extras).
            EXPECT_EQ(db.text("PRAGMA integrity_check"), "ok");
            sqlite::Statement entry(db, "SELECT (SELECT count(*) FROM results WHERE entry = e.id) FROM entries e"
                                        " WHERE e.id = ?");
            for (qint64 saved : reported) {
                entry.bind(1, saved);
                ASSERT_TRUE(entry.step()) << "entry " << saved << " lost";
                EXPECT_EQ(entry.number(0), 14) << "entry " << saved << " not whole";
                entry.reset();
            }
        }
        // The store opens normally again after the crash.
        Store store(dir.path());
        EXPECT_TRUE(store.isOpen());
    }
}

TEST_F(Records, TwoProcessesSavingAtOnceBothLand)
{
    constexpr int kEach = 30;
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(gate[1]);
            char go;
            // Each child blocks here until the parent closes both ends of the gate. That ends the
            // read for both at once, so they race to create the same new folder.
            [[maybe_unused]] const ssize_t n = ::read(gate[0], &go, 1); // both start on a folder not made yet
            try {
                Store store(dir.filePath("records"));
                if (!store.isOpen())
                    ::_exit(10 + static_cast<int>(store.problem()->problem()));
                const qint64 p = store.createPatient(QStringLiteral("Окно %1").arg(child));
                for (int i = 0; i < kEach; ++i)
                    store.addEntry(p, sofa(day(1 + i % 28), i % 24, 2));
            } catch (...) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        children.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Both children must finish every save without an error.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child failed: " << WEXITSTATUS(status);
    }
    Store store(dir.filePath("records"));
    ASSERT_TRUE(store.isOpen());
    const std::vector<Patient> patients = store.patients();
    ASSERT_EQ(patients.size(), 2u);
    // Both patients land with all of their entries, none lost to the other process.
    for (const Patient &p : patients)
        EXPECT_EQ(p.entries, kEach) << str(p.label);
}

// ---- nothing in logs -----------------------------------------------------------

TEST_F(Records, NoLabelOrValueReachesTheTerminalOrAnErrorsName)
{
    const QString label = "Секретов-Пациент-9c1e";
    const QString stderrFile = dir.filePath("stderr.txt");
    // Flushing before and after the redirect sends buffered output to the right place.
    std::fflush(stderr);
    // Standard error is redirected to a file, so anything written to it during these calls gets
    // caught.
    const int saved = ::dup(2);
    const int to = ::open(QFile::encodeName(stderrFile).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(to, 2);
    ::close(to);
    std::vector<std::string> whats;
    {
        Store store(dir.filePath("records"));
        const auto added = store.addEntryForNewPatient(label, sofa(day(1), 3));
        Entry e = sofa(day(2), 4);
        e.results[1].text = label;
        store.addEntry(added.patient, e);
        // Capping the pages makes the large saves below fail, so error texts are produced.
        sqlite3_exec(StoreTestAccess::connection(store), "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr);
        // The calls are a full disk with the label inside the entry, a rename of an id that does
        // not exist, and a new patient under the label. None of the three errors may carry the
        // label.
        for (const std::function<void()> &call : {
                 std::function<void()>([&] { store.addEntry(added.patient, sofa(day(3), 5, 100)); }),
                 std::function<void()>([&] { store.renamePatient(added.patient + 100, label); }),
                 std::function<void()>([&] { store.addEntryForNewPatient(label, sofa(day(3), 5, 100)); }),
             }) {
            try {
                call();
            } catch (const StoreError &error) {
                whats.push_back(error.what());
                EXPECT_FALSE(error.message().contains(label));
            }
        }
    }
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    QFile f(stderrFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Nothing at all reached standard error.
    EXPECT_EQ(f.readAll(), QByteArray());
    // All three calls threw.
    ASSERT_EQ(whats.size(), 3u);
    for (const std::string &what : whats)
        EXPECT_EQ(what.find(label.toStdString()), std::string::npos) << what;
}

} // namespace
} // namespace tes::records
