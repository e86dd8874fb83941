#include "platform/host/HttpClient.h"

#include "platform/host/MessagePump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>

namespace platform {
namespace {

// Longest pause of one round of the wait.
constexpr Millis kWaitStep = 10;

// Only plain http to a named host and a port, without user information.
bool AcceptableUrl(const QUrl& url)
{
    return url.isValid() && url.scheme() == "http" && !url.host().isEmpty() && url.userInfo().isEmpty();
}

// One round of the program's loop, pausing at most kWaitStep for events.
// On the virtual clock a round moves time on by the real time it took, not
// by a whole step: a round that an event ends early must not bring the
// time-out nearer than the peer's real silence does, or a loaded machine
// makes a camera that answers look dead.
class WaitRounds {
public:
    void Next()
    {
        if (QCoreApplication::instance()) {
            QTimer bound;
            bound.setSingleShot(true);
            bound.start(static_cast<int>(kWaitStep));
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
        ProcessMessages();
        if (!Clock::IsVirtual())
            return;
        const auto now = std::chrono::steady_clock::now();
        carry_ += now - last_;
        last_ = now;
        const auto whole = std::chrono::duration_cast<std::chrono::milliseconds>(carry_);
        carry_ -= whole;
        if (whole.count() > 0)
            Clock::Advance(static_cast<Millis>(whole.count()));
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration carry_{};
};

} // namespace

struct THttpClient::Impl {
    QNetworkAccessManager manager;
    QPointer<QNetworkReply> reply;
    Impl()
    {
        // The cameras sit on the local network or behind the controller's
        // address: no proxy sees their credentials.
        manager.setProxy(QNetworkProxy::NoProxy);
        manager.setCookieJar(nullptr);
        manager.setAutoDeleteReplies(false);
    }
};

THttpClient::THttpClient() : impl_(std::make_unique<Impl>()), alive_(std::make_shared<bool>(true)) {}

THttpClient::~THttpClient()
{
    *alive_ = false;
    if (impl_->reply) {
        impl_->reply->abort();
        delete impl_->reply.data();
    }
}

std::string BasicAuthorization(const AnsiString& user, const AnsiString& password)
{
    const QByteArray pair = QByteArray::fromStdString(user + ":" + password);
    return "Basic " + pair.toBase64().toStdString();
}

bool THttpClient::Get(const AnsiString& url)
{
    if (connected_)
        return false; // one request at a time per client
    const std::shared_ptr<bool> alive = alive_;
    body_.clear();
    status_ = 0;
    abortAsked_ = false;
    const QUrl target(QString::fromStdString(AnsiToUtf8(url)), QUrl::StrictMode);
    bool ok = false;
    if (AcceptableUrl(target) && QCoreApplication::instance()) {
        QNetworkRequest request(target);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        if (!UserId.empty() || !Password.empty())
            request.setRawHeader("Authorization", QByteArray::fromStdString(BasicAuthorization(UserId, Password)));
        QNetworkReply* reply = impl_->manager.get(request);
        impl_->reply = reply;
        bool tooLarge = false;
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                         [this, reply, &tooLarge](qint64 received, qint64) {
                             if (static_cast<std::uint64_t>(received) > MaxBody) {
                                 tooLarge = true;
                                 reply->abort();
                             }
                         });
        connected_ = true;
        const Millis start = Clock::Now();
        bool timedOut = false;
        WaitRounds rounds;
        while (impl_->reply && !reply->isFinished()) {
            rounds.Next();
            if (!*alive)
                return false; // the client went away during the wait: touch nothing
            if (abortAsked_ || Clock::Now() - start >= Timeout) {
                timedOut = !abortAsked_;
                reply->abort();
            }
        }
        connected_ = false;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        status_ = status.isValid() ? status.toInt() : 0;
        ok = !timedOut && !tooLarge && reply->error() == QNetworkReply::NoError && status_ >= 200 && status_ < 300;
        if (ok) {
            const QByteArray data = reply->readAll();
            if (static_cast<std::size_t>(data.size()) > MaxBody)
                ok = false;
            else
                body_.assign(data.begin(), data.end());
        }
        impl_->reply = nullptr;
        reply->deleteLater();
    }
    const auto& handler = ok ? OnSuccess : OnFailure;
    if (handler)
        handler();
    return ok && *alive;
}

void THttpClient::Abort()
{
    if (connected_)
        abortAsked_ = true;
}

} // namespace platform
