// The program around the server: its exit codes and messages.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/assets/files.h"
#include "tests/server/harness.h"

// Runs the server program as a child process and judges it by its exit code, its stderr and its
// HTTP answers. launch starts the child and returns without waiting, exitCode waits for its end,
// and errors reads what it wrote, which is complete once exitCode has returned. One exitCode call
// per launch also reaps the child.
extern char** environ;

namespace server::testing {
namespace {

struct Launched {
    pid_t pid = 0;
    std::filesystem::path errors;
};

Launched launch(const TempFolder& folder, std::vector<std::string> arguments) {
    const auto program = std::filesystem::canonical("/proc/self/exe").parent_path() / "brenmoor-server";
    Launched run{0, folder.path() / "stderr.txt"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, run.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    arguments.insert(arguments.begin(), program.string());
    // argv borrows the strings' buffers, so it is filled only after the program's path went in
    // front, since that insert may move them. posix_spawn needs the closing null.
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&run.pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// Blocks until the child ends. A child killed by a signal gives -1, which no exit code equals.
int exitCode(const Launched& run) {
    int status = 0;
    waitpid(run.pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string errors(const Launched& run) {
    return engine::Files::readAt(run.errors).value_or("");
}

using Program = ServerTest;

TEST_F(Program, APortInUseIsAMessageAndExitCodeOne) {
    TempFolder folder;
    const Launched run = launch(folder, {"--state", (folder.path() / "state").string(), "--http-port",
                                         std::to_string(server->httpPort()), "--game-port", "0"});
    EXPECT_EQ(exitCode(run), 1);
    EXPECT_NE(errors(run).find("Address already in use"), std::string::npos) << errors(run);
}

TEST_F(Program, ServesUntilItIsAskedToStop) {
    TempFolder folder;
    // Free ports that nobody holds between this test asking for them and the program taking them is not guaranteed;
    // the server's own ports, once it is stopped, are as good as any.
    const std::uint16_t http = server->httpPort();
    const std::uint16_t game = server->gamePort();
    server.reset();
    const Launched run = launch(folder, {"--state", (folder.path() / "state").string(), "--http-port",
                                         std::to_string(http), "--game-port", std::to_string(game)});
    Reply reply;
    // A hundred tries with 50 ms pauses give the server at least five seconds to start.
    for (int i = 0; i < 100 && reply.status != 200; ++i) {
        std::this_thread::sleep_for(50ms);
        reply = get(http, "/GameLoginGateway/Notice.qst?version=10001&channelid=11001");
    }
    EXPECT_EQ(reply.json["ret"].asInt(), 0);
    // The exit code 0 expected next means the program handled SIGTERM and left by itself; dying of
    // the signal would give -1.
    kill(run.pid, SIGTERM);
    EXPECT_EQ(exitCode(run), 0);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "state/server.db"));
}

}  // namespace
}  // namespace server::testing
