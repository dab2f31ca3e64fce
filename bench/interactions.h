#pragma once
// Interaction latency: what follows a click once the program runs.

#include <QApplication>
#include <chrono>

namespace tes::bench {

// The application of the bench: it notes when a watched window's frame is
// painted. Widgets paint inside an event delivered to their window (an
// expose, an update request); once that event returns with a paint inside
// it, the window's backing store has been flushed.
class BenchApplication : public QApplication {
public:
    using Clock = std::chrono::steady_clock;
    BenchApplication(int &argc, char **argv) : QApplication(argc, argv) {}

    // Watches `window` (null: none); the frame count starts at zero.
    void watch(QWidget *window);
    int frames() const { return frames_; }
    Clock::time_point lastFrame() const { return lastFrame_; }
    // The process's processor time at the last frame, in milliseconds.
    double lastFrameCpu() const { return lastFrameCpu_; }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    QWidget *window_ = nullptr;
    int depth_ = 0;
    bool painted_ = false;
    int frames_ = 0;
    Clock::time_point lastFrame_;
    double lastFrameCpu_ = 0;
};

// The processor time this process has used, in milliseconds: beside the
// wall-clock time, it tells the program's own work from waiting for a core
// that other processes hold.
double cpuMilliseconds();

// Runs every interaction `repetitions` times in the running program and
// prints the table and the summary line; `only`: just those whose name
// contains it (and the floor).
int interactions(BenchApplication &app, int repetitions, const QString &only = {});

} // namespace tes::bench
