/*
 * Serves fake cameras over HTTP on loopback. One acceptor thread polls every open listener
 * together with a wake pipe and a stop pipe. It counts each accepted connection and hands it to a
 * new worker thread running serve, which reads the request head, records it under the mutex and
 * writes one answer chosen by the camera's behaviour and credentials. Listener changes asked by
 * SetBehaviour are carried out by the acceptor, which reports each through a generation counter
 * and a condition variable. The stop pipe is written once by the destructor and never read, so it
 * stays readable and ends every wait.
 */
#include "testkit/CameraServer.h"

#include "platform/sys/IoRetry.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <stdexcept>

namespace testkit {

struct CameraServer::Camera {
    // -1 while the camera refuses: no socket listens on its port, so connecting fails.
    int listener = -1;
    // Starts at 0 so the first bind takes a free port; it is kept afterwards, so a listener
    // reopened after Refuse comes back on the same port.
    std::uint16_t port = 0;
    std::vector<std::uint8_t> jpeg;
    std::deque<std::vector<std::uint8_t>> queued; // the next snapshots' pictures
    std::string authorization;                    // expected header; empty: none asked
    CameraBehaviour behaviour = CameraBehaviour::Serve;
    std::vector<std::string> requestLines, authorizations, ptz;
    int snapshots = 0;
    int connections = 0;
};

namespace {

// Bounds the wait for a whole request head, counted once from the first poll, not per read.
constexpr int kReadLimitMs = 2000;
constexpr std::size_t kHeaderLimit = 16 * 1024;

// MSG_NOSIGNAL makes a peer that has gone away return an error instead of raising SIGPIPE in the
// test program.
void sendAll(int fd, const std::string& bytes)
{
    platform::TransferAll(bytes.size(), [&](std::size_t done) {
        return ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    });
}

// The request head, up to its blank line; empty when none came in time.
std::string readHead(int fd, int wake)
{
    std::string head;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadLimitMs);
    // A head longer than 16 KiB without its blank line is returned as it is, not as empty.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < kHeaderLimit) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return {};
        pollfd fds[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
        // The stop pipe passed as wake cuts the read short when the server stops, as do a timeout,
        // a closed peer or an error.
        if (platform::RetryInterrupted([&] { return ::poll(fds, 2, static_cast<int>(left.count())); }) <= 0 ||
            (fds[1].revents & POLLIN))
            return {};
        char buf[1024];
        const ssize_t n = platform::RetryInterrupted([&] { return ::recv(fd, buf, sizeof buf, 0); });
        if (n <= 0)
            return {};
        head.append(buf, static_cast<std::size_t>(n));
    }
    return head;
}

std::string headerValue(const std::string& head, const std::string& name)
{
    std::size_t pos = 0;
    // The search starts after each line break, so the request line never matches; the name and its
    // colon are compared case-sensitively: "Authorization: Basic YQ==" gives "Basic YQ==".
    while ((pos = head.find("\r\n", pos)) != std::string::npos) {
        pos += 2;
        if (head.compare(pos, name.size() + 1, name + ":") == 0) {
            std::size_t start = pos + name.size() + 1;
            while (start < head.size() && head[start] == ' ')
                ++start;
            return head.substr(start, head.find("\r\n", start) - start);
        }
    }
    return {};
}

std::string answer(const char* status, const std::string& type, const std::string& body)
{
    std::string a = std::string("HTTP/1.1 ") + status + "\r\n";
    // Only a 401 carries the Basic challenge; every answer states its body length and closes the
    // connection.
    if (std::string(status).rfind("401", 0) == 0)
        a += "WWW-Authenticate: Basic realm=\"camera\"\r\n";
    a += "Content-Type: " + type + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n";
    return a + body;
}

} // namespace

std::string Base64(const std::string& bytes)
{
    static const char* const kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        for (int k = 18; k >= 0; k -= 6)
            out += kAlphabet[(v >> k) & 63];
    }
    // One or two bytes left are padded with '=': "a" gives "YQ==", "ab" gives "YWI=".
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2)
            v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

CameraServer::CameraServer(int cameras)
{
    // Both pipes and every listener are made before the acceptor starts, so it sees all cameras
    // from its first pass; any failure throws.
    if (::pipe2(wake_, O_CLOEXEC) != 0 || ::pipe2(stopPipe_, O_CLOEXEC) != 0)
        throw std::runtime_error("camera server: pipe");
    for (int i = 0; i < cameras; ++i) {
        cameras_.push_back(std::make_unique<Camera>());
        if (!openListener(*cameras_.back()))
            throw std::runtime_error("camera server: listen");
    }
    acceptor_ = std::thread([this] { acceptLoop(); });
}

CameraServer::~CameraServer()
{
    // The byte on the stop pipe is never read, so it keeps waking every poll that watches it until
    // all threads have left.
    stop_ = true;
    const char byte = 0;
    (void)platform::RetryInterrupted([&] { return ::write(stopPipe_[1], &byte, 1); });
    // The acceptor is joined before the workers because only it adds to workers_; once it is gone
    // the list no longer changes.
    acceptor_.join();
    for (std::thread& t : workers_)
        t.join();
    for (auto& c : cameras_)
        if (c->listener >= 0)
            ::close(c->listener);
    for (int fd : {wake_[0], wake_[1], stopPipe_[0], stopPipe_[1]})
        ::close(fd);
}

bool CameraServer::openListener(Camera& c)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(c.port);
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        return false;
    }
    c.listener = fd;
    c.port = ntohs(addr.sin_port);
    return true;
}

std::uint16_t CameraServer::Port(int camera) const
{
    return cameras_.at(static_cast<std::size_t>(camera))->port;
}

void CameraServer::SetJpeg(int camera, std::vector<std::uint8_t> jpeg)
{
    std::lock_guard lock(mutex_);
    cameras_.at(static_cast<std::size_t>(camera))->jpeg = std::move(jpeg);
}

void CameraServer::QueueJpegs(int camera, std::vector<std::vector<std::uint8_t>> jpegs)
{
    std::lock_guard lock(mutex_);
    auto& queued = cameras_.at(static_cast<std::size_t>(camera))->queued;
    queued.insert(queued.end(), std::make_move_iterator(jpegs.begin()), std::make_move_iterator(jpegs.end()));
}

void CameraServer::SetCredentials(int camera, const std::string& user, const std::string& password)
{
    std::lock_guard lock(mutex_);
    cameras_.at(static_cast<std::size_t>(camera))->authorization =
        user.empty() && password.empty() ? std::string() : "Basic " + Base64(user + ":" + password);
}

void CameraServer::SetBehaviour(int camera, CameraBehaviour behaviour)
{
    std::unique_lock lock(mutex_);
    cameras_.at(static_cast<std::size_t>(camera))->behaviour = behaviour;
    // The acceptor opens and closes the listeners (a refusing camera listens
    // no more); wait until it has.
    const int wanted = ++generation_;
    const char byte = 1;
    (void)platform::RetryInterrupted([&] { return ::write(wake_[1], &byte, 1); });
    // wait_for releases the mutex, which applyListeners needs; after two seconds it returns
    // whether or not the change was made.
    applied_.wait_for(lock, std::chrono::seconds(2), [&] { return appliedGeneration_ >= wanted; });
}

void CameraServer::applyListeners()
{
    std::lock_guard lock(mutex_);
    // A failed reopen leaves listener at -1, so that camera keeps refusing until a later pass
    // retries it.
    for (auto& c : cameras_) {
        if (c->behaviour == CameraBehaviour::Refuse && c->listener >= 0) {
            ::close(c->listener);
            c->listener = -1;
        } else if (c->behaviour != CameraBehaviour::Refuse && c->listener < 0) {
            openListener(*c);
        }
    }
    // Records every change asked up to now, since this one pass applies them all.
    appliedGeneration_ = generation_;
    applied_.notify_all();
}

#define CAMERA_GETTER(Type, Name, field)                                                                               \
    Type CameraServer::Name(int camera) const                                                                          \
    {                                                                                                                  \
        std::lock_guard lock(mutex_);                                                                                  \
        return cameras_.at(static_cast<std::size_t>(camera))->field;                                                   \
    }
// Each getter returns a copy taken under the mutex, so a test can read while workers append.
CAMERA_GETTER(std::vector<std::string>, RequestLines, requestLines)
CAMERA_GETTER(std::vector<std::string>, Authorizations, authorizations)
CAMERA_GETTER(std::vector<std::string>, PtzQueries, ptz)
CAMERA_GETTER(int, SnapshotsServed, snapshots)
CAMERA_GETTER(int, Connections, connections)
#undef CAMERA_GETTER

void CameraServer::acceptLoop()
{
    while (!stop_) {
        // Runs on each pass, so changes from SetBehaviour take effect before the listeners are
        // polled again.
        applyListeners();
        std::vector<pollfd> fds{{wake_[0], POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        // owners maps each poll slot to its camera; the first two slots, the pipes, have none.
        std::vector<int> owners{-1, -1};
        {
            std::lock_guard lock(mutex_);
            for (std::size_t i = 0; i < cameras_.size(); ++i)
                if (cameras_[i]->listener >= 0) {
                    fds.push_back({cameras_[i]->listener, POLLIN, 0});
                    owners.push_back(static_cast<int>(i));
                }
        }
        // The 200 ms timeout makes the loop look at stop_ and the listeners again even without a
        // wake.
        if (platform::RetryInterrupted([&] { return ::poll(fds.data(), fds.size(), 200); }) <= 0)
            continue;
        if (fds[1].revents & POLLIN)
            break;
        if (fds[0].revents & POLLIN) {
            // One read drains up to 16 wake bytes; any left keep the pipe readable and wake the
            // next pass.
            char buf[16];
            (void)::read(wake_[0], buf, sizeof buf);
            continue;
        }
        for (std::size_t i = 2; i < fds.size(); ++i) {
            if (!(fds[i].revents & POLLIN))
                continue;
            const int fd = ::accept4(fds[i].fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            const int camera = owners[i];
            {
                std::lock_guard lock(mutex_);
                // Counted before any byte is read, so connections that are closed early, hang or
                // time out are counted too.
                ++cameras_[static_cast<std::size_t>(camera)]->connections;
            }
            workers_.emplace_back([this, camera, fd] { serve(camera, fd); });
        }
    }
}

void CameraServer::serve(int camera, int fd)
{
    // cameras_ is filled only in the constructor, so the reference stays valid for the worker's
    // life.
    Camera& c = *cameras_[static_cast<std::size_t>(camera)];
    CameraBehaviour behaviour;
    {
        std::lock_guard lock(mutex_);
        // The behaviour is read once, at the start; a change made while the request arrives does
        // not reach this connection.
        behaviour = c.behaviour;
    }
    const std::string head = readHead(fd, stopPipe_[0]);
    if (head.empty() || behaviour == CameraBehaviour::CloseEarly) {
        ::close(fd);
        return;
    }
    const std::string line = head.substr(0, head.find("\r\n"));
    const std::string auth = headerValue(head, "Authorization");
    std::string reply;
    {
        std::lock_guard lock(mutex_);
        c.requestLines.push_back(line);
        c.authorizations.push_back(auth);
        // The target lies between the first two spaces: "GET /axis-cgi/com/ptz.cgi?pan=1 HTTP/1.1"
        // gives path "/axis-cgi/com/ptz.cgi" and query "pan=1".
        const std::size_t sp1 = line.find(' ');
        const std::size_t sp2 = line.find(' ', sp1 + 1);
        const std::string target = line.substr(sp1 + 1, sp2 - sp1 - 1);
        const std::string path = target.substr(0, target.find('?'));
        const std::string query = target.find('?') == std::string::npos ? "" : target.substr(target.find('?') + 1);
        // Credentials are checked first, so even a hanging camera answers 401 to a request without
        // them.
        if (!c.authorization.empty() && auth != c.authorization) {
            reply = answer("401 Unauthorized", "text/plain", "");
        } else if (path == "/jpg/image.jpg" && behaviour != CameraBehaviour::Hang) {
            // A NotJpeg answer leaves the queue and the snapshot count untouched.
            if (behaviour == CameraBehaviour::NotJpeg) {
                reply = answer("200 OK", "text/html", "<html>no picture</html>");
            } else {
                if (!c.queued.empty()) {
                    c.jpeg = std::move(c.queued.front());
                    c.queued.pop_front();
                }
                reply = answer("200 OK", "image/jpeg", std::string(c.jpeg.begin(), c.jpeg.end()));
                ++c.snapshots;
            }
        } else if (path == "/axis-cgi/com/ptz.cgi" && behaviour != CameraBehaviour::Hang) {
            c.ptz.push_back(query);
            reply = answer("204 No Content", "text/plain", "");
        } else if (behaviour != CameraBehaviour::Hang) {
            reply = answer("404 Not Found", "text/plain", "");
        }
    }
    if (reply.empty()) {
        // Hang: hold the connection until the server stops.
        pollfd end{stopPipe_[0], POLLIN, 0};
        while (!stop_)
            platform::RetryInterrupted([&] { return ::poll(&end, 1, 100); });
    } else {
        // After the answer the write side is shut so the client sees the end, then input is
        // drained until the client closes or 200 ms pass quietly. Closing with unread input could
        // make the kernel reset the connection and the client lose the answer.
        sendAll(fd, reply);
        ::shutdown(fd, SHUT_WR);
        char drain[256];
        pollfd in{fd, POLLIN, 0};
        while (::poll(&in, 1, 200) > 0 && ::recv(fd, drain, sizeof drain, 0) > 0) {
        }
    }
    ::close(fd);
}

} // namespace testkit
