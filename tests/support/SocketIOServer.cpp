#include "support/SocketIOServer.h"

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/core/Assets.h"
#include "platform/core/Text.h"
#include "platform/services/Json.h"
#include "support/Frames.h"

bool RunUntilPeer(const std::function<bool()>& done, double limit) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::duration<double>(FrameSeconds));
        RunFrames();
    }
    return true;
}

SocketIOServer::SocketIOServer(int port, int pingInterval, int pingTimeout) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    channel_ = ends[0];

    std::vector<std::string> words = {"node", Assets::Path("../socketio/server.js").lexically_normal(),
                                      std::to_string(port), std::to_string(pingInterval), std::to_string(pingTimeout)};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, ends[1], STDOUT_FILENO);
    const int error = posix_spawnp(&process_, "node", &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    close(ends[1]);

    std::string firstLine;
    for (char c; !error && read(channel_, &c, 1) == 1 && c != '\n';) firstLine += c;
    port_ = ParseInt(firstLine).value_or(0);
    if (port_ == 0) throw std::runtime_error("the Socket.IO server did not start");
}

SocketIOServer::~SocketIOServer() {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    close(channel_);
}

void SocketIOServer::SetFrozen(bool frozen) {
    kill(process_, frozen ? SIGSTOP : SIGCONT);
    if (frozen) waitpid(process_, nullptr, WUNTRACED);
}

void SocketIOServer::Command(const std::vector<std::string>& words) {
    const std::string line = DumpJson(words) + '\n';
    if (send(channel_, line.data(), line.size(), MSG_NOSIGNAL) != std::ssize(line))
        throw std::runtime_error("the Socket.IO server has gone");
}

void SocketIOServer::ReadLines() {
    char buffer[4096];
    for (ssize_t size; (size = recv(channel_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
        partialLine_.append(buffer, size);
    auto pieces = Split(partialLine_, '\n');
    partialLine_ = pieces.back();
    lines_.insert(lines_.end(), pieces.begin(), pieces.end() - 1);
}

std::optional<std::string> SocketIOServer::Await(const std::string& event, double limit) {
    auto found = lines_.end();
    const auto arrived = [&] {
        ReadLines();
        found = std::ranges::find_if(lines_, [&](const std::string& line) { return line.starts_with(event + ' '); });
        return found != lines_.end();
    };
    if (!RunUntilPeer(arrived, limit)) return std::nullopt;
    std::string json = found->substr(event.size() + 1);
    lines_.erase(found);
    return json;
}
