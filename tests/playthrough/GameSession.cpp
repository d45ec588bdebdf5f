/*
 * Runs a program as a child process and talks to it over two pipes. A command is written together
 * with an echo of a numbered marker, and lines are then gathered until that marker comes back, so
 * each call returns only its own output. The tree and settings calls are built on this and parse
 * the JSON line in the answer. Once finish has closed the pipes and waited for the child, further
 * commands are refused.
 */
#include "playthrough/GameSession.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace playthrough {

GameSession::GameSession(const std::filesystem::path& program, const std::filesystem::path& folder,
                         const std::vector<std::string>& options)
    : errors_(folder / "stderr.txt")
{
    std::signal(SIGPIPE, SIG_IGN); // a program that died shows as a failed write, not our death
    int in[2];
    int out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) {
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    std::vector<std::string> args{program.string()};
    args.insert(args.end(), options.begin(), options.end());
    const std::string errorsPath = errors_.string();
    pid_ = ::fork();
    if (pid_ < 0) {
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (pid_ == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        const int err = ::open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) {
            ::dup2(err, 2);
        }
        // The copies on 0 and 1 stay open. The originals must go, above all in[1]: a child holding
        // its own write end would never see the end of its input.
        for (int fd : {in[0], in[1], out[0], out[1]}) {
            ::close(fd);
        }
        std::vector<char*> argv;
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    // Only the parent's own ends remain open here. With out[1] closed, reading reports the end of
    // the stream once the program has gone.
    toGame_ = in[1];
    fromGame_ = out[0];
}

GameSession::~GameSession()
{
    // Killed first, because finish waits without a time limit.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        finish();
    }
}

int GameSession::finish()
{
    // Closed before the wait, since the end of input is what tells the program to stop.
    if (toGame_ >= 0) {
        ::close(toGame_);
        toGame_ = -1;
    }
    int status = 0;
    if (pid_ > 0) {
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    if (fromGame_ >= 0) {
        ::close(fromGame_);
        fromGame_ = -1;
    }
    // An exit with 3 gives 3, a death by signal 9 gives -9. A repeated call finds nothing to wait
    // for and gives 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string GameSession::errorText() const
{
    std::ifstream in(errors_);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string GameSession::readLine()
{
    for (;;) {
        // One read may bring several lines or part of one. From "a\nb\nc" the first call returns
        // a, the next b, and c waits in pending_ for its newline.
        const std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        char buffer[65536];
        const ssize_t got = ::read(fromGame_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            // finish comes before errorText, so the program has ended and its error file is
            // complete when it is quoted.
            const int status = finish();
            throw ProgramEnded("the program ended (status " + std::to_string(status) + "): " + errorText());
        }
        pending_.append(buffer, std::size_t(got));
    }
}

std::vector<std::string> GameSession::run(const std::string& command)
{
    if (toGame_ < 0) {
        throw ProgramEnded("the program has already ended");
    }
    ++commands_;
    // The number rises with each command and the whole line is compared, so marker 1 is not
    // mistaken for marker 12.
    const std::string marker = "@sync " + std::to_string(++markers_);
    const std::string text = command + "\necho " + marker + "\n";
    std::size_t sent = 0;
    // A pipe may take only part of the text, so writing goes on from where the last write stopped.
    while (sent < text.size()) {
        const ssize_t put = ::write(toGame_, text.data() + sent, text.size() - sent);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            const int status = finish();
            throw ProgramEnded("the program stopped reading (status " + std::to_string(status) +
                               ") at \"" + command + "\": " + errorText());
        }
        sent += std::size_t(put);
    }
    std::vector<std::string> lines;
    for (;;) {
        std::string line = readLine();
        if (line == marker) {
            return lines;
        }
        lines.push_back(std::move(line));
    }
}

namespace {
minijson::Value jsonLine(const std::vector<std::string>& lines, const std::string& what)
{
    for (const std::string& line : lines) {
        // Other output before the JSON is passed over, but the first line that opens with a brace
        // must parse; no later line is tried.
        if (!line.empty() && line[0] == '{') {
            if (std::optional<minijson::Value> doc = minijson::Reader(line).document()) {
                return *doc;
            }
            throw std::runtime_error(what + " printed a line that is not JSON: " + line.substr(0, 200));
        }
    }
    throw std::runtime_error(what + " printed no JSON line");
}
} // namespace

minijson::Value GameSession::tree()
{
    return jsonLine(run("tree -"), "tree");
}

minijson::Value GameSession::settings()
{
    return jsonLine(run("settings -"), "settings");
}

} // namespace playthrough
