/*
 * Runs the HTTP client against a real server on this machine, whose routes answer, redirect, send
 * too much or hang. Requests go out through Send or Get, and Drain polls the client until it has
 * nothing left to do. Most checks use Fetch, which turns this into one blocking call with its own
 * client and small limits.
 */
#include "engine/platform/CurlHttp.h"

#include "tests/engine/platform/Loopback.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class CurlHttpTest : public testing::Test {
protected:
    // The routes are all set before the loopback starts the server's thread at the end.
    CurlHttpTest() {
        _server.Get("/text", [](auto&, auto& response) { response.set_content("hello", "text/plain"); });
        _server.Get("/large",
                    [](auto&, auto& response) { response.set_content(std::string(2000, 'x'), "text/plain"); });
        _server.Get("/file", [](auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
        _server.Get("/circle", [](auto&, auto& response) { response.set_redirect("/circle"); });
        _server.Get("/hang", [this](auto&, auto&) { _released.wait(); });
        _server.Post("/moved", [](auto&, auto& response) { response.set_redirect("/text"); });
        _server.Post("/echo", [](const httplib::Request& request, auto& response) {
            response.set_content(request.get_header_value("Content-Type") + request.body, "text/plain");
        });
        base = fmt::format("http://127.0.0.1:{}", _loopback.emplace(_server).Port());
    }
    // Lets the handlers of /hang return. This has to come before the members go, since the
    // loopback's destructor joins the listening thread, which waits for handlers still running.
    ~CurlHttpTest() override { _release.set_value(); }

    static void Drain(Http& client) {
        for (; client.IsBusy(); std::this_thread::sleep_for(1ms))
            client.Poll();
    }

    static HttpResponse Fetch(HttpRequest request, std::chrono::milliseconds time = 15s) {
        CurlHttp http({.time = time, .responseBytes = 1000});
        // Stays in place if the client falls idle without calling the completion, so that this too
        // shows up as an error.
        HttpResponse result{.error = "never completed"};
        // The handle is kept until the end of the function, because letting go of it drops the
        // request.
        const auto handle = http.Send(std::move(request), [&](HttpResponse response) { result = std::move(response); });
        Drain(http);
        return result;
    }

    std::string base;

private:
    std::promise<void> _release;
    std::shared_future<void> _released = _release.get_future();
    httplib::Server _server;
    // Declared after the server, which it refers to, so that it is destroyed first.
    std::optional<Loopback> _loopback;
};

TEST_F(CurlHttpTest, GetsPostsAndFollowsRedirects) {
    const HttpResponse response = Fetch({.url = base + "/text"});
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.body, "hello");
    EXPECT_EQ(Fetch({HttpRequest::Method::Post, base + "/echo", "application/json", "[1]"}).body,
              "application/json[1]");
    // /text has a handler for GET only, so "hello" shows that the redirected POST went on as a
    // GET.
    EXPECT_EQ(Fetch({HttpRequest::Method::Post, base + "/moved", "text/plain", "x"}).body, "hello");
}

TEST_F(CurlHttpTest, FailuresSayWhyButNotWhere) {
    // /secret has no route, and the 2000 bytes of /large exceed the 1000 that Fetch allows.
    const std::pair<std::string, const char*> cases[] = {
        {base + "/secret", "404"},      {base + "/large", "too large"},        {base + "/file", "protocol"},
        {base + "/circle", "redirect"}, {"file:///etc/passwd", "Not an http"}, {"http://127.0.0.1:1/secret", "connect"},
    };
    for (const auto& [url, reason] : cases) {
        const HttpResponse response = Fetch({.url = url});
        EXPECT_THAT(response.error, HasSubstr(reason));
        EXPECT_THAT(response.error, Not(AnyOf(HasSubstr("127.0"), HasSubstr("secret"))));
    }
    // The handler waits until the fixture is destroyed, so only the client's time limit can end
    // this request.
    EXPECT_THAT(Fetch({.url = base + "/hang"}, 100ms).error, HasSubstr("Timeout"));
}

TEST_F(CurlHttpTest, ASelfSignedCertificateIsRefused) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // Belongs to the certificate and is not freed here. It is filled in before it is copied as the
    // issuer, which makes the certificate its own issuer.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour from now, so its dates give no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Comes last, as the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    server.Get("/", [](auto&, auto&) { ADD_FAILURE() << "the request was sent"; });
    const Loopback impostor(server);
    EXPECT_THAT(Fetch({.url = fmt::format("https://127.0.0.1:{}/", impostor.Port())}).error, HasSubstr("certificate"));
}

TEST_F(CurlHttpTest, ADroppedRequestEndsWithoutItsCompletion) {
    CurlHttp http;
    const auto start = std::chrono::steady_clock::now();
    // Resetting the handle at once drops the request. The client must then become idle by itself,
    // as /hang gives no answer while the test runs.
    http.Get(base + "/hang", [](HttpResponse) { ADD_FAILURE(); }).Reset();
    Drain(http);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

} // namespace
