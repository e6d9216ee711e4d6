/*
 * Checks the polled WebClient and the blocking http calls against a real server on the loopback
 * interface, so no outside network is needed. LoopbackServer runs in its own thread and offers
 * paths that answer, fail, echo, serve a large file or stay silent. WebClient requests finish only
 * inside Poll, which the tests call as a frame loop would, while blocking calls return their
 * result directly or feed a sink. Time limits in the tests are set against the three seconds that
 * the silent paths take.
 */
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/web/BlockingHttp.h"
#include "engine/web/WebClient.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using Clock = std::chrono::steady_clock;

/// A web server on a free loopback port, for as long as it lives.
class LoopbackServer {
public:
    // Sets every handler before listening starts, and returns only once the server runs, so a
    // test's first request can't be refused for coming too early.
    LoopbackServer() {
        // Sends small answers at once instead of holding them back to be merged, which would add
        // delays to the timed tests.
        server_.set_tcp_nodelay(true);
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("你好", "text/plain");
        });
        // Joins two headers and the body with bars, so that one comparison checks all three: a
        // body "d" with CLEARANCE "C" gives "C|application/octet-stream|d".
        server_.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("CLEARANCE") + "|" +
                                     request.get_header_value("Content-Type") + "|" + request.body,
                                 "application/octet-stream");
        });
        server_.Get("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("down", "text/plain");
        });
        // Also answers HEAD requests and ranged ones, which the library derives from this handler.
        // It reads file on a server thread, so a test must not change file while requests run.
        server_.Get("/file", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(file, "application/octet-stream");
        });
        server_.Get("/silent", [](const httplib::Request&, httplib::Response& response) {
            // Longer than the limits of 0.5 and 1 second that the tests set. A call that returns
            // in under three seconds must therefore have given up by itself.
            std::this_thread::sleep_for(std::chrono::seconds(3));
            response.set_content("late", "text/plain");
        });
        server_.Post("/silent", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            response.set_content("late", "text/plain");
        });
        // Names the connection that the request came over.
        server_.Post("/peer", [](const httplib::Request& request, httplib::Response& response) {
            // The client's port stays the same as long as its connection does, so equal answers
            // mean that the connection was used again.
            response.set_content(std::to_string(request.remote_port), "text/plain");
        });
        // The system picks a free port, so servers of tests running side by side don't collide.
        // Url needs the number, which is known from here on.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        // Stopping makes listen_after_bind return, without which the join would wait for ever. The
        // join must come before the members go, as the thread uses server_.
        server_.stop();
        thread_.join();
    }
    // The thread and the handler of /file hold this object's address, so it must stay where it was
    // built.
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // 200,003 bytes, too long for three pieces of 65,536. The different ending shows that a range
    // really reaches the end of the file.
    std::string file = std::string(200'000, 'x') + "end";

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

/// Polls as a frame loop would, until the request is done or ten seconds have passed.
void PollUntilDone(WebClient& client, const WebRequest& request) {
    // Reaching the deadline isn't reported: the loop just ends, and the caller has to check the
    // request itself.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!request.Done() && Clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

class WebClientTest : public ::testing::Test {
protected:
    // Declared before the client, so it is destroyed after it and outlives the client's requests.
    LoopbackServer server;
    WebClient client;
};

TEST_F(WebClientTest, ARequestCompletesOnALaterPollOnTheCallingThread) {
    const auto request = client.Get(server.Url("/hello"));
    // Gives the answer time to arrive, so that the check below fails if a request could complete
    // behind the caller's back.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(request->Done()) << "done without a poll";
    std::thread::id handledOn;
    std::string body;
    // The handler runs inside Poll on this thread, which is why it may write plain locals without
    // a lock.
    request->OnDone([&](const WebResponse& response) {
        handledOn = std::this_thread::get_id();
        body = response.body;
    });
    PollUntilDone(client, *request);
    ASSERT_TRUE(request->Done());
    EXPECT_TRUE(request->Response().Ok());
    EXPECT_EQ(body, "你好");
    EXPECT_EQ(handledOn, std::this_thread::get_id());
    EXPECT_EQ(client.Pending(), 0);
}

TEST_F(WebClientTest, APostCarriesItsRawBodyAndHeaders) {
    // The explicit length keeps the zero byte at the front, at which a plain C string would end.
    const std::string frame("\x00\x01\x02frame", 8);
    const auto request =
        client.Post(server.Url("/echo"), frame, {{"Content-Type", "application/json"}, {"CLEARANCE", "KEY_VALUE_"}});
    PollUntilDone(client, *request);
    EXPECT_EQ(request->Response().status, 200);
    EXPECT_EQ(request->Response().body, "KEY_VALUE_|application/json|" + frame);
}

TEST_F(WebClientTest, AnErrorStatusIsAnAnswerAndAFailureIsNot) {
    const auto broken = client.Get(server.Url("/broken"));
    // Relies on nothing listening on port 1 of this machine. With no answer the status stays 0,
    // and error names the address instead.
    const auto refused = client.Get("http://127.0.0.1:1/nothing");
    PollUntilDone(client, *broken);
    PollUntilDone(client, *refused);
    EXPECT_TRUE(broken->Response().Answered());
    EXPECT_FALSE(broken->Response().Ok());
    EXPECT_EQ(broken->Response().status, 500);
    EXPECT_FALSE(refused->Response().Answered());
    EXPECT_EQ(refused->Response().status, 0);
    EXPECT_THAT(refused->Response().error, HasSubstr("127.0.0.1:1"));
}

TEST_F(WebClientTest, OnlyWebAddressesAreRequested) {
    const test::LogCapture log;
    for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/", "http://", "http://a b/", "javascript:x"}) {
        const auto request = client.Get(address);
        // Even an address that is refused outright is reported on the next Poll and not inside
        // Get, so the caller can still add handlers first.
        EXPECT_FALSE(request->Done()) << address;
        client.Poll();
        ASSERT_TRUE(request->Done()) << address;
        EXPECT_THAT(request->Response().error, HasSubstr("not an http or https address")) << address;
    }
}

TEST(WebClientStallTest, ARequestWithoutProgressFails) {
    LoopbackServer server;
    WebClient client({.stallSeconds = 1});
    const auto started = Clock::now();
    const auto request = client.Get(server.Url("/silent"));
    PollUntilDone(client, *request);
    EXPECT_FALSE(request->Response().Answered());
    EXPECT_THAT(request->Response().error, HasSubstr("timed out"));
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(3));
}

TEST_F(WebClientTest, HandlersOfGoneOwnersAreDroppedAndThrowingHandlersAreLogged) {
    const test::LogCapture log;
    bool ownerAlive = true;
    int calls = 0;
    const auto request = client.Get(server.Url("/hello"));
    request->OnDone([&](const WebResponse&) { throw std::runtime_error("handler failed"); });
    // The second function is asked when the request finishes, not when the handler is added: the
    // owner is alive here and gone by the time of the poll.
    request->OnDone([&](const WebResponse&) { ++calls; }, [&] { return ownerAlive; });
    request->OnDone([&](const WebResponse&) { calls += 10; });
    ownerAlive = false;
    PollUntilDone(client, *request);
    // The throwing handler doesn't keep the later ones from running, and the one without an owner
    // is dropped, which leaves just the 10 of the third.
    EXPECT_EQ(calls, 10);
    EXPECT_THAT(log.Exceptions(), ::testing::ElementsAre(HasSubstr("handler failed")));
    // Asked after it is done, a handler runs at once.
    request->OnDone([&](const WebResponse&) { calls += 100; });
    EXPECT_EQ(calls, 110);
}

TEST_F(WebClientTest, ACancelledRequestCallsNoHandler) {
    bool called = false;
    const auto request = client.Get(server.Url("/silent"));
    request->OnDone([&](const WebResponse&) { called = true; });
    request->Cancel();
    client.Poll();
    // Cancelling counts as done, so code that waits for Done() still gets out, though no handler
    // is called.
    EXPECT_TRUE(request->Done());
    EXPECT_FALSE(called);
    EXPECT_EQ(client.Pending(), 0);
}

TEST(BlockingHttp, HeadRangedGetAndPostWorkFromManyThreadsAtOnce) {
    LoopbackServer server;
    std::atomic<int> failures = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The threads add to an atomic count, and the test reads it only after joining them all.
        threads.emplace_back([&] {
            const WebResponse head = http::Head(server.Url("/file"));
            if (head.status != 200 || head.contentLength != static_cast<std::int64_t>(server.file.size())) ++failures;

            std::string received;
            int pieces = 0;
            // Starting at byte 199,990 of 200,003 leaves 13 bytes: ten x and "end". Returning true
            // from the sink asks for more.
            const WebResponse part = http::GetRange(server.Url("/file"), 199'990, [&](std::string_view piece) {
                received += piece;
                ++pieces;
                return true;
            });
            if (part.status != 206 || received != server.file.substr(199'990) || pieces < 1) ++failures;

            const WebResponse echo = http::Post(server.Url("/echo"), "body", {{"CLEARANCE", "C"}});
            if (echo.body != "C|application/octet-stream|body") ++failures;
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures, 0);
}

TEST(BlockingHttp, ChunksArriveInPiecesAndTheSinkCanStopThem) {
    LoopbackServer server;
    std::size_t received = 0;
    int pieces = 0;
    const WebResponse stopped = http::GetRange(server.Url("/file"), 0, [&](std::string_view piece) {
        EXPECT_LE(piece.size(), 65536U);
        received += piece.size();
        // Stops at the second piece. Two pieces hold at most 131,072 bytes, so less than the whole
        // file has come, and a stopped transfer doesn't count as answered.
        return ++pieces < 2;
    });
    EXPECT_FALSE(stopped.Answered());
    EXPECT_THAT(stopped.error, HasSubstr("stopped"));
    EXPECT_LT(received, server.file.size());
}

TEST(BlockingHttp, ABodyStreamIsReadAtTheCallersPace) {
    LoopbackServer server;
    const auto stream = http::BodyStream::OpenRange(server.Url("/file"), 100'000);
    EXPECT_EQ(stream->Status(), 206);
    std::string received;
    char buffer[4096];
    while (const std::size_t count = stream->Read(buffer)) received.append(buffer, count);
    EXPECT_EQ(received, server.file.substr(100'000));
    // Reading past the end keeps giving 0 and doesn't fail.
    EXPECT_EQ(stream->Read(buffer), 0U);

    // Opening a stream reports trouble by throwing, where the other calls return a response with
    // its error filled in.
    EXPECT_THROW(http::BodyStream::OpenRange(server.Url("/silent"), 0, {.stallSeconds = 1, .totalSeconds = 0}),
                 std::runtime_error);
    EXPECT_THROW(http::BodyStream::OpenRange("http://127.0.0.1:1/", 0), std::runtime_error);
}

TEST(BlockingHttp, AConnectionCarriesPostAfterPostUntilItIsCancelled) {
    LoopbackServer server;
    http::Connection connection;
    const WebResponse first = connection.Post(server.Url("/peer"), "a");
    const WebResponse second = connection.Post(server.Url("/peer"), "b", {{"CLEARANCE", "C"}});
    ASSERT_EQ(first.status, 200);
    ASSERT_EQ(second.status, 200);
    EXPECT_EQ(second.body, first.body);
    // A call without a Connection uses one of its own and so comes from another port, which shows
    // that the equality above is no accident.
    EXPECT_NE(http::Post(server.Url("/peer"), "c").body, first.body);
    EXPECT_EQ(connection.Post(server.Url("/echo"), "d", {{"CLEARANCE", "C"}}).body, "C|application/octet-stream|d");

    const auto started = Clock::now();
    std::thread canceller([&] {
        // Waits until the main thread is held in the silent request, so that Cancel has to break
        // off a call already under way.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        connection.Cancel();
    });
    const WebResponse cancelled = connection.Post(server.Url("/silent"), "e");
    canceller.join();
    EXPECT_THAT(cancelled.error, HasSubstr("cancelled"));
    EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(2500));
    // Cancelling is final: a later Post on the same connection fails too, even to a path that
    // answers.
    EXPECT_THAT(connection.Post(server.Url("/peer"), "f").error, HasSubstr("cancelled"));
}

TEST(BlockingHttp, TimeOutsAndBadAddressesFail) {
    LoopbackServer server;
    const auto started = Clock::now();
    const WebResponse late = http::Get(server.Url("/silent"), {}, {.stallSeconds = 1, .totalSeconds = 0});
    EXPECT_THAT(late.error, HasSubstr("timed out"));
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(3));
    const WebResponse total = http::Get(server.Url("/silent"), {}, {.stallSeconds = 0, .totalSeconds = 0.5});
    EXPECT_THAT(total.error, HasSubstr("timed out"));
    EXPECT_THAT(http::Head("file:///etc/passwd").error, HasSubstr("not an http or https address"));
}

}  // namespace
}  // namespace engine
