#include "server/GameServer.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>
#include <httplib.h>
#include <sys/socket.h>

#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Log.h"
#include "server/BoundedHttpServer.h"
#include "server/ConnectionThreads.h"
#include "server/Opponents.h"

namespace PELQ {
namespace {

std::filesystem::path Prepared(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder;
}

std::string Page(std::string_view title, std::string_view text) {
    return fmt::format(
        "<!DOCTYPE html>\n<html lang=\"zh\"><head><meta charset=\"utf-8\"><title>{}</title></head>\n"
        "<body><h1>{}</h1><p>{}</p></body></html>\n",
        title, title, text);
}

}  // namespace

GameServer::GameServer(GameServerOptions options, const ServerRules& rules, base::Clock& clock)
    : settings_(ServerSettings::LoadOrCreate(Prepared(options.dataFolder) / "server.conf")),
      store_(options.dataFolder / "game.db"),
      reader_(options.dataFolder / "game.db", GameStore::Access::Read),
      entry_(store_, settings_, rules, clock, &reader_),
      downloads_(settings_.downloadFolder.empty() ? base::AssetFolder()
                                                  : std::filesystem::path(settings_.downloadFolder)),
      port_(options.port),
      announcedAddress_(std::move(options.announcedAddress)),
      proxyAddresses_(std::move(options.proxyAddresses)) {
    if (options.clearance) settings_.clearance = *options.clearance;
    // Every start writes the store once and syncs it, so that a folder that cannot be written stops the server with
    // one line here, instead of a server that answers every request as busy.
    try {
        Transaction transaction(store_.Db());
        if (!store_.Meta("created_day")) {
            store_.SetMeta("created_day", clock.LocalNow().Format("yyyy#M#d"));
        }
        store_.SetMeta("started", std::to_string(clock.UnixMillis()));
        for (const auto& zone : settings_.zones) {
            if (zone.address.empty()) Opponents::Seed(store_, rules, zone.id, clock.UnixMillis());
        }
        transaction.Commit();
        store_.Db().SyncCommits();
    } catch (const StoreError& error) {
        throw std::runtime_error(
            fmt::format("the data folder {} cannot be written: {}", options.dataFolder.string(), error.what()));
    }
}

GameServer::~GameServer() {
    Stop();
}

void GameServer::Route() {
    http_->Post("/entry/?", [this](const httplib::Request& request, httplib::Response& response) {
        const auto& body = request.body;
        const ByteView bytes(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
        // Only a proxy that the server was given is named back to its sender.
        const std::string sentTo = "http://" + request.get_header_value("Host") + "/";
        const bool proxied = std::ranges::find(proxyAddresses_, sentTo) != proxyAddresses_.end();
        auto reply = entry_.Post(request.get_header_value("CLEARANCE"), bytes, request.remote_addr,
                                 proxied ? std::string_view(sentTo) : std::string_view());
        response.status = reply.status;
        response.set_content(std::string(reply.body.begin(), reply.body.end()), "application/octet-stream");
    });
    auto download = [this](std::string_view kind, std::string_view fileName, httplib::Response& response) {
        if (auto bytes = downloads_.Read(kind, fileName)) {
            response.set_content(std::move(*bytes), "application/octet-stream");
        } else {
            // The name is the sender's: escaped, it cannot end the line and forge another.
            base::LogWarning(fmt::format("refused the download of {:?} of kind {}", fileName, kind));
            response.status = 404;
        }
    };
    http_->Get(R"(/download/([a-z]+)/?)", [download](const httplib::Request& request, httplib::Response& response) {
        download(request.matches[1].str(), request.get_param_value("fileName"), response);
    });
    http_->Get(R"(/download/([a-z]+)/(.+))", [download](const httplib::Request& request, httplib::Response& response) {
        download(request.matches[1].str(), request.matches[2].str(), response);
    });
    http_->Get("/notice/?", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(Page("公告", settings_.noticeText), "text/html; charset=utf-8");
    });
    http_->Get("/help/?", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(Page("帮助", settings_.helpText), "text/html; charset=utf-8");
    });
}

std::string GameServer::Start() {
    http_ = std::make_unique<BoundedHttpServer>(std::chrono::seconds(settings_.requestSeconds));
    // Every open connection holds a thread, and so does every request that waits for the store; a thread each lets
    // all that wait be written together.
    http_->new_task_queue = [this] {
        auto* threads = new ConnectionThreads(mostConnections);
        threads_ = threads;
        return threads;
    };
    // The library listens with a queue of five, which drops connections of a burst of logins for a second; its
    // socket is noted as it is made, so that the queue can be raised once it listens.
    int listening = -1;
    http_->set_socket_options([&listening](int socket) {
        httplib::default_socket_options(socket);
        listening = socket;
    });
    // Without it every answer on a kept-alive connection waits for the peer's delayed acknowledgement.
    http_->set_tcp_nodelay(true);
    http_->set_payload_max_length(static_cast<std::size_t>(settings_.maxBodyBytes) + 1);
    http_->set_keep_alive_max_count(requestsPerConnection);
    http_->set_keep_alive_timeout(idleSeconds);
    Route();
    const int port = port_ == 0 ? http_->bind_to_any_port(settings_.host) : port_;
    if (port < 0 || (port_ != 0 && !http_->bind_to_port(settings_.host, port_))) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", settings_.host, port_));
    }
    if (listening >= 0) ::listen(listening, SOMAXCONN);
    baseAddress_ = fmt::format("http://{}:{}/", settings_.host, port);
    entry_.SetBaseAddress(announcedAddress_.empty() ? baseAddress_ : announcedAddress_);
    listenerEnded_ = false;
    listener_ = std::thread([this] {
        http_->listen_after_bind();
        threads_ = nullptr;
        listenerEnded_ = true;
    });
    // A stop that comes before the listening loop has begun is never seen by it, and the join would wait for ever.
    while (!http_->is_running() && !listenerEnded_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return baseAddress_;
}

void GameServer::Stop() {
    if (!http_) return;
    http_->Stop();
    if (listener_.joinable()) listener_.join();
    threads_ = nullptr;
    http_.reset();
}

int GameServer::ConnectionThreadsMade() const {
    auto* threads = threads_.load();
    return threads ? threads->Made() : 0;
}

int GameServer::ConnectionsThatWaited() const {
    auto* threads = threads_.load();
    return threads ? threads->Waited() : 0;
}

}  // namespace PELQ
