// Following the tournament folder while the evening is played: the file
// system's notices, with a look every few seconds as well (a shared network
// folder may send none), and a reading once the files have been still for
// about a second (or at the latest a few seconds after the first change
// while the files keep changing). Each reading goes through the core, which keeps the last
// good one when a file is caught half-written.
#pragma once

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <functional>
#include <string>

#include "core/commands/live_commands.h"
#include "core/records/tournament.h"

namespace tavolario::ui {

class LiveWatch : public QObject {
    Q_OBJECT
  public:
    explicit LiveWatch(Tournament& t, QObject* parent = nullptr);
    ~LiveWatch() override;
    // Starts following the tournament folder (again, when it changed).
    void start();
    void stop();
    bool running() const { return running_; }
    // Reads the folder now, on the window thread (when a live view opens).
    LiveUpdate readNow();
    // Reads the folder on a worker thread; the reading is put in place on
    // the window thread when it ends, if the folder is still the same, and
    // "updated" follows. A reading asked for while one runs comes after it.
    void readInBackground();
    // True while a reading runs on its worker.
    bool reading() const { return worker_ != nullptr; }
    // While a command is on screen (its reading, its questions), a reading
    // that ends is not put in place: the folder is read again once the
    // last hold is given back.
    void hold() { ++holds_; }
    void release();
    class Hold {
      public:
        explicit Hold(LiveWatch& watch) : watch_(watch) { watch_.hold(); }
        ~Hold() { watch_.release(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

      private:
        LiveWatch& watch_;
    };
    // Milliseconds the files must be still before a reading; a look every pollMs.
    void setTimes(int stillMs, int pollMs);
    // Asked at every look: the following stops once nothing wants it.
    void setWanted(std::function<bool()> wanted) { wanted_ = std::move(wanted); }

  signals:
    // After each reading, whether or not it changed the evening.
    void updated(const tavolario::LiveUpdate& update);

  private:
    // Watches every file followed, besides the folder: a file rewritten in
    // place changes no entry of the folder, and only its own notice tells.
    void watchFiles();
    void changed();
    void look();
    // Waits for the files to be still again, but never longer than a few
    // waits since the first change not yet read, so that tables sending
    // results close together do not hold every view back.
    void waitForStill();
    // The wait is over: read, unless a file was written meanwhile.
    void settled();

    Tournament& t_;
    QFileSystemWatcher watcher_;
    QTimer still_;
    QTimer poll_;
    std::string seen_;
    std::string read_;
    QElapsedTimer unread_;  // since the first change not yet read
    bool running_ = false;
    std::function<bool()> wanted_;
    QThread* worker_ = nullptr;
    bool readAgain_ = false;
    int holds_ = 0;
    int stillMs_ = 1000;
    LiveRead workerRead_;  // written by the worker, read once it has ended
};

}  // namespace tavolario::ui
