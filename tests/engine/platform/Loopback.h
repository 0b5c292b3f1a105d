#pragma once

#include <httplib.h>

#include <thread>

/// Runs a server on a free port of 127.0.0.1 for as long as it lives.
class Loopback {
public:
    explicit Loopback(httplib::Server& server) : _server(server), _port(server.bind_to_any_port("127.0.0.1")) {
        setenv("no_proxy", "127.0.0.1", 1);
        _listener = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~Loopback() { _server.stop(); }

    int Port() const { return _port; }

private:
    httplib::Server& _server;
    int _port;
    std::jthread _listener;
};
