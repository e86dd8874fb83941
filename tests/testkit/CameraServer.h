#pragma once
// Network cameras on loopback: one listening port on 127.0.0.1 per camera.
// "/jpg/image.jpg" answers a settable JPEG, "/axis-cgi/com/ptz.cgi" records
// its query; both answer 401 without the camera's credentials. A camera can
// refuse connections, close them before answering, answer a body that is
// not a picture, or hang without answering. Each connection is served by a
// thread of its own, so that a hanging camera holds up nothing else; every
// wait is bounded and all stops with the server.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testkit {

enum class CameraBehaviour { Serve, Refuse, CloseEarly, NotJpeg, Hang };

class CameraServer {
public:
    explicit CameraServer(int cameras);
    ~CameraServer();
    CameraServer(const CameraServer&) = delete;
    CameraServer& operator=(const CameraServer&) = delete;

    // Cameras count from 0.
    std::uint16_t Port(int camera) const;
    void SetJpeg(int camera, std::vector<std::uint8_t> jpeg);
    // Pictures for the next snapshots, one each in turn; the last one then
    // stays the camera's picture.
    void QueueJpegs(int camera, std::vector<std::vector<std::uint8_t>> jpegs);
    // The credentials a request must carry; both empty: none asked.
    void SetCredentials(int camera, const std::string& user, const std::string& password);
    void SetBehaviour(int camera, CameraBehaviour behaviour);

    // What arrived: request lines ("GET /jpg/image.jpg HTTP/1.1"), the
    // Authorization headers as sent, the queries of the pan-tilt-zoom path,
    // and the snapshots answered with the picture.
    std::vector<std::string> RequestLines(int camera) const;
    std::vector<std::string> Authorizations(int camera) const;
    std::vector<std::string> PtzQueries(int camera) const;
    int SnapshotsServed(int camera) const;
    // Connections taken (also those never answered).
    int Connections(int camera) const;

private:
    struct Camera;
    void acceptLoop();
    void serve(int camera, int fd);
    bool openListener(Camera& c);

    std::vector<std::unique_ptr<Camera>> cameras_;
    void applyListeners();

    mutable std::mutex mutex_;
    std::condition_variable applied_;
    int generation_ = 0; // listener changes asked
    int appliedGeneration_ = 0;
    std::atomic<bool> stop_{false};
    int wake_[2] = {-1, -1};     // wakes the acceptor to look at the listeners again
    int stopPipe_[2] = {-1, -1}; // written once, at the end: every wait ends
    std::thread acceptor_;
    std::vector<std::thread> workers_;
};

// Standard base64 of the bytes.
std::string Base64(const std::string& bytes);

} // namespace testkit
