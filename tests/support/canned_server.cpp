#include "support/canned_server.h"

#include <csignal>
#include <memory>
#include <stdexcept>

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <unistd.h>

#include "engine/core/format.h"

namespace {

/// A fresh key with a certificate for `host`, signed by itself.
std::shared_ptr<SSL_CTX> SelfSignedContext(const char* host, std::string& pem) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(text.get(), certificate.get());
    char* data = nullptr;
    pem.assign(data, BIO_get_mem_data(text.get(), &data));

    const std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    return context;
}

/// Empty when the client hangs up first.
std::optional<std::string> ReadRequest(BIO* stream) {
    std::string request;
    const auto readByte = [&] { return BIO_read(stream, &request.append(1, '\0').back(), 1) == 1; };
    while (!request.ends_with("\r\n\r\n")) {
        if (!readByte()) return std::nullopt;
    }
    constexpr std::string_view lengthHeader = "Content-Length:";
    const std::size_t at = request.find(lengthHeader);
    for (int left = at == std::string::npos ? 0 : std::stoi(request.substr(at + lengthHeader.size()));
         left > 0; --left) {
        if (!readByte()) return std::nullopt;
    }
    return request;
}

}  // namespace

std::string CannedServer::Reply(std::string_view body, int status, std::string_view headers) {
    return Format("HTTP/1.1 {0} Canned\r\nContent-Length: {1}\r\n{2}\r\n{3}", status, body.size(), headers,
                  body);
}

CannedServer::CannedServer(std::optional<std::string> reply, Security security)
    : _reply(std::move(reply)), _security(security), _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    std::signal(SIGPIPE, SIG_IGN);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0 ||
        getsockname(_socket, generic, &size) != 0) {
        throw std::runtime_error("No free loopback port");
    }
    _host = Format("127.0.0.1:{0}", ntohs(address.sin_port));
    if (_security != Security::Plain) {
        _tls = SelfSignedContext(_security == Security::SelfSigned ? "127.0.0.1" : "127.0.0.2", _certificate);
    }
    _thread = std::thread([this] {
        std::vector<int> keptWaiting;
        for (int connection = 0; (connection = accept(_socket, nullptr, nullptr)) >= 0;) {
            Serve(connection);
            if (_reply) {
                close(connection);
            } else {
                keptWaiting.push_back(connection);
            }
        }
        for (const int connection : keptWaiting) close(connection);
    });
}

CannedServer::~CannedServer() {
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
}

std::vector<std::string> CannedServer::Requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

void CannedServer::Serve(int connection) {
    BIO* stream = BIO_new_socket(connection, BIO_NOCLOSE);
    if (_tls) stream = BIO_push(BIO_new_ssl(_tls.get(), 0), stream);
    if (const std::optional<std::string> request = ReadRequest(stream)) {
        {
            const std::lock_guard lock(_mutex);
            _requests.push_back(*request);
        }
        if (_reply) BIO_write(stream, _reply->data(), static_cast<int>(_reply->size()));
    }
    BIO_free_all(stream);
}
