// A change notice or a different look at the folder restarts the wait; the
// reading comes once nothing has moved for the whole wait, or once the
// files have kept changing for a few waits.
#include "ui/live_watch.h"

#include <QString>

namespace tavolario::ui {

LiveWatch::LiveWatch(Tournament& t, QObject* parent) : QObject(parent), t_(t) {
    still_.setSingleShot(true);
    still_.setInterval(1000);
    poll_.setInterval(3000);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { changed(); });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { changed(); });
    connect(&still_, &QTimer::timeout, this, [this] { readNow(); });
    connect(&poll_, &QTimer::timeout, this, [this] { look(); });
}

void LiveWatch::setTimes(int stillMs, int pollMs) {
    still_.setInterval(stillMs);
    poll_.setInterval(pollMs);
}

void LiveWatch::start() {
    stop();
    const QString folder = QString::fromStdString(t_.setup.tournamentFolder);
    if (!folder.isEmpty()) watcher_.addPath(folder);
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

void LiveWatch::changed() {
    if (running_) waitForStill();
}

void LiveWatch::waitForStill() {
    constexpr int kLongestWaits = 4;
    if (!unread_.isValid()) unread_.start();
    if (!still_.isActive() || unread_.elapsed() < kLongestWaits * still_.interval()) still_.start();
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
        readNow();  // what a reading left pending is tried again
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
