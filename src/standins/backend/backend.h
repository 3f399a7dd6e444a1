#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct BackendOptions {
    /// Where the history of withdrawals is kept.
    std::filesystem::path dataFolder;
    std::string requestSalt;
    std::string replySalt;
};

/// Plays the publisher's web services: the reward server, the date sources, geolocation and an avatar. It
/// is a real HTTP server on a free loopback port, running for as long as this object lives. No money moves.
class StandInBackend {
public:
    /// A `FatalError` when no port can be had.
    explicit StandInBackend(const BackendOptions& options);
    ~StandInBackend();

    /// "127.0.0.1:<port>": the reward host for either channel, over plain HTTP.
    std::string Host() const;
    /// "http://" and the host: the base of the geolocation and help URLs.
    std::string Url() const;
    /// Three URLs.
    std::vector<std::string> DateSources() const;
    /// The same in every run, because the game stores it; it is rerouted to this run's port.
    std::string AvatarUrl() const;
    /// Answers 403: no consent is required.
    std::string ConsentUrl() const;

private:
    class Server;

    std::unique_ptr<Server> _server;
};
