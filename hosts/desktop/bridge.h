// The desktop's answers to the game's host calls: folders, device, channel, the saved account and stand-ins for the
// platform's login and payment, installed as the engine's host bridge.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/host/method_table.h"

namespace DesktopBridge {

struct Options {
    // Everything the desktop keeps lies below it: storage/, app/, writable/, and the account files.
    std::filesystem::path state;
    // Another login gateway than the build's; empty keeps the build's.
    std::string gateway;
    // 0-8: which login and payment road the game takes.
    int platformType = 0;
    // The stand-in server's channel secret: the platform's login stands in for the publisher's and proves its user
    // with it. Empty gives no proof, which the server refuses.
    std::string channelSecret;
};

class Bridge {
public:
    explicit Bridge(Options options);

    // The table to install with engine::Host::install.
    std::shared_ptr<engine::Host::MethodTable> table() const { return table_; }
    // Where the engine may write; the host hands it to engine::Files::setWritablePath.
    std::filesystem::path writableFolder() const { return options_.state / "writable"; }

    void setNetworkAvailable(bool available) { network_ = available; }
    // Set when the game asked for a restart; the host decides what to do.
    bool restartRequested() const { return restart_; }

    // The account kept encrypted at rest: "name*password", or empty when there is none or it cannot be read.
    std::string savedAccount() const;
    bool accountLost() const;
    void saveAccount(const std::string& name, const std::string& password) const;

private:
    void addBridgeMethods();
    void addActivityMethods();
    std::string readText(const char* file) const;
    void writeText(const char* file, const std::string& text) const;
    std::string deviceId() const;

    Options options_;
    std::shared_ptr<engine::Host::MethodTable> table_;
    std::atomic<bool> network_{true};
    std::atomic<bool> restart_{false};
};

}  // namespace DesktopBridge
