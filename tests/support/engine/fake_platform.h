#pragma once

#include <map>
#include <vector>

#include "engine/platform/platform.h"

namespace vesk::test {

struct FakeSound : Sound {
    std::vector<std::string> played;  ///< as "category/name"
    std::string music;
    std::map<SoundChannel, float> volumes;

    void Play(std::string_view category, std::string_view name) override { played.push_back(Key(category, name)); }
    void PlayMusic(std::string_view category, std::string_view name) override { music = Key(category, name); }
    void StopAll() override { music.clear(); }
    void SetVolume(SoundChannel channel, float volume) override { volumes[channel] = volume; }

    static std::string Key(std::string_view category, std::string_view name) {
        return std::string(category).append("/").append(name);
    }
};

struct FakeDevice : Device {
    vesk::Orientation orientation = Orientation::Landscape;
    std::string clipboard;
    std::vector<std::string> opened;
    std::vector<std::filesystem::path> screenshots;
    /// While set, a screenshot can't be written.
    bool screenshots_fail = false;
    bool quit = false;

    vesk::Orientation Orientation() const override { return orientation; }
    Vec2 CanvasSize() const override {
        return orientation == Orientation::Portrait ? Vec2(720, 1280) : Vec2(1280, 720);
    }
    void SetClipboard(std::string_view text) override { clipboard = text; }
    bool OpenUrl(std::string_view url) override { return !opened.emplace_back(url).empty(); }
    bool SaveScreenshot(const std::filesystem::path& file) override {
        return !screenshots_fail && !screenshots.emplace_back(file).empty();
    }
    void Quit() override { quit = true; }
};

struct FakeCredentials : Credentials {
    std::map<std::string, std::string> secrets;

    std::string Read(std::string_view key) override {
        const auto found = secrets.find(std::string(key));
        return found == secrets.end() ? "" : found->second;
    }
    void Write(std::string_view key, std::string_view secret) override { secrets[std::string(key)] = secret; }
    void Remove(std::string_view key) override { secrets.erase(std::string(key)); }
};

/// Keeps the requests, and leaves each unanswered until the test answers it.
struct FakeHttp : HttpClient {
    std::vector<HttpRequest> requests;
    /// If set, requests go to this real client instead.
    std::unique_ptr<HttpClient> real;

    std::shared_ptr<const HttpTransfer> Start(HttpRequest request) override;
    void Poll() override;
    /// Answers the oldest open request whose address contains `part`, decoded as the request asks. Fails the test
    /// if there is none.
    void Answer(std::string_view part, HttpResponse response);

private:
    struct Open {
        std::shared_ptr<HttpTransfer> transfer;
        HttpRequest request;
    };
    std::vector<Open> open_;
};

}  // namespace vesk::test
