// A change notice or a different look at the folder restarts the wait; the
// reading comes once nothing has moved for the whole wait, or once the
// files have kept changing for a few waits.
#include "ui/live_watch.h"

#include <QString>

#include "core/commands/evening.h"
#include "core/state/conversion.h"

namespace tavolario::ui {

LiveWatch::LiveWatch(Tournament& t, QObject* parent) : QObject(parent), t_(t) {
    still_.setSingleShot(true);
    still_.setInterval(1000);
    poll_.setInterval(3000);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { changed(); });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { changed(); });
    connect(&still_, &QTimer::timeout, this, [this] { settled(); });
    connect(&poll_, &QTimer::timeout, this, [this] { look(); });
}

void LiveWatch::setTimes(int stillMs, int pollMs) {
    stillMs_ = stillMs;
    still_.setInterval(stillMs);
    poll_.setInterval(pollMs);
}

void LiveWatch::start() {
    stop();
    const QString folder = QString::fromStdString(t_.setup.tournamentFolder);
    if (!folder.isEmpty()) watcher_.addPath(folder);
    watchFiles();
    seen_ = folderSignature(t_);
    running_ = true;
    poll_.start();
}

void LiveWatch::stop() {
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    still_.stop();
    poll_.stop();
    running_ = false;
}

void LiveWatch::watchFiles() {
    // A file replaced by another under its name, or new, is watched afresh.
    const QStringList watched = watcher_.files();
    QStringList missing;
    for (const std::string& path : followedFiles(t_)) {
        const QString file = QString::fromStdString(path);
        if (!watched.contains(file)) missing << file;
    }
    if (!missing.isEmpty()) watcher_.addPaths(missing);
}

void LiveWatch::changed() {
    if (!running_) return;
    watchFiles();
    waitForStill();
}

void LiveWatch::waitForStill() {
    constexpr int kLongestWaits = 4;
    if (!unread_.isValid()) unread_.start();
    if (still_.isActive() && unread_.elapsed() >= kLongestWaits * stillMs_)
        return;  // overdue: read as planned
    // The settle time counts from the newest file's last write: the wait
    // ends at that moment, not a settle time after the change was noticed.
    const std::optional<std::chrono::milliseconds> age = sinceNewestWrite(t_);
    const qint64 left = age ? std::max<qint64>(0, stillMs_ - age->count()) : 0;
    still_.start(static_cast<int>(left));
}

void LiveWatch::settled() {
    // A file written since the wait began moves the moment on.
    const std::optional<std::chrono::milliseconds> age = sinceNewestWrite(t_);
    if (age && age->count() < stillMs_ && unread_.isValid() && unread_.elapsed() < 4 * stillMs_) {
        still_.start(static_cast<int>(stillMs_ - age->count()));
        return;
    }
    readInBackground();
}

void LiveWatch::look() {
    if (wanted_ && !wanted_()) {
        stop();
        return;
    }
    const std::string now = folderSignature(t_);
    if (now != seen_) {
        seen_ = now;
        waitForStill();
    } else if (now != read_ && !still_.isActive()) {
        readInBackground();  // what a reading left pending is tried again
    }
}

LiveWatch::~LiveWatch() {
    // A reading still in flight ends here; its thread goes with the watch,
    // since the event that would have deleted it never comes.
    if (worker_ == nullptr) return;
    worker_->wait();
    delete worker_;
}

void LiveWatch::readInBackground() {
    if (worker_ != nullptr) {
        readAgain_ = true;
        return;
    }
    unread_.invalidate();
    const std::string folder = t_.setup.tournamentFolder;
    const bool perTable = t_.setup.perTable;
    const std::string signature = folderSignature(t_);
    // The worker sees nothing of the program's state: the folder's name and
    // the file mode go in, one reading comes out.
    worker_ = QThread::create([this, folder, perTable] {
        try {
            workerRead_ = readLive(folder, perTable);
        } catch (const ConversionError& error) {
            workerRead_ = LiveRead{nullptr, error.what()};  // a number cut in half: read again later
        }
    });
    connect(worker_, &QThread::finished, this, [this, folder, signature] {
        worker_->deleteLater();
        worker_ = nullptr;
        LiveRead live = std::move(workerRead_);
        if (!running_ || folder != t_.setup.tournamentFolder) return;  // left meanwhile
        if (holds_ > 0) {
            readAgain_ = true;  // a command is on screen: read again once it has ended
            return;
        }
        const LiveUpdate update = applyLive(t_, std::move(live));
        if (update.read) read_ = signature;
        emit updated(update);
        if (readAgain_) {
            readAgain_ = false;
            readInBackground();
        }
    });
    worker_->start();
}

void LiveWatch::release() {
    if (holds_ > 0) --holds_;
    if (holds_ == 0 && readAgain_ && running_ && worker_ == nullptr) {
        readAgain_ = false;
        QTimer::singleShot(0, this, [this] { readInBackground(); });
    }
}

LiveUpdate LiveWatch::readNow() {
    unread_.invalidate();
    const LiveUpdate update = refreshLive(t_);
    if (update.read) read_ = folderSignature(t_);
    emit updated(update);
    return update;
}

}  // namespace tavolario::ui
