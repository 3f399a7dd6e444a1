#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct ssl_ctx_st;

/// A loopback server that answers every request with the same bytes and hangs up, however broken they are.
class CannedServer {
public:
    /// `SelfSigned` speaks HTTPS with a certificate that names the right host but that nobody vouches for;
    /// `SelfSignedElsewhere` with one that names another host.
    enum class Security { Plain, SelfSigned, SelfSignedElsewhere };
    /// Takes the request and never answers.
    static constexpr std::nullopt_t Silence = std::nullopt;

    /// A well-formed reply. Each extra header ends in "\r\n".
    static std::string Reply(std::string_view body, int status = 200, std::string_view headers = {});

    explicit CannedServer(std::optional<std::string> reply, Security security = Security::Plain);
    ~CannedServer();

    /// "127.0.0.1:<port>".
    const std::string& Host() const { return _host; }
    std::string Url() const { return (_security == Security::Plain ? "http://" : "https://") + _host; }
    /// The HTTPS certificate as PEM, for a client to trust; empty for plain HTTP.
    const std::string& Certificate() const { return _certificate; }
    /// Each request so far, whole: first line, headers and body.
    std::vector<std::string> Requests() const;

private:
    void Serve(int connection);

    const std::optional<std::string> _reply;
    const Security _security;
    std::shared_ptr<ssl_ctx_st> _tls;
    std::string _certificate;
    int _socket;
    std::string _host;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::thread _thread;
};
