#include "engine/render/texture_cache.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "engine/base/main_thread.h"

namespace engine {

// One thread that decodes pictures in the order asked. Its results cross to the rendering thread through MainThread.
struct TextureCache::Worker {
    struct Job {
        std::string name;
        unsigned generation;
        PendingWork pending;
    };

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool stopping = false;
    std::thread thread{[this] { run(); }};

    ~Worker() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }

    void push(std::string name, unsigned generation) {
        {
            const std::lock_guard lock(mutex);
            jobs.push_back({std::move(name), generation, {}});
        }
        wake.notify_one();
    }

    void run() {
        for (;;) {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) return;
            Job job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();

            std::optional<Image> image = loadImage(job.name);
            auto shared = std::make_shared<std::optional<Image>>(std::move(image));
            MainThread::post([name = job.name, generation = job.generation, shared] {
                TextureCache& cache = TextureCache::instance();
                if (generation != cache.generation_) return;
                Ref<Texture> texture;
                if (*shared) texture = Texture::fromImage(**shared, name);
                if (texture) cache.textures_[name] = texture;
                cache.deliver(name, texture);
            });
        }
    }
};

TextureCache& TextureCache::instance() {
    static auto& cache = *new TextureCache;
    return cache;
}

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

Texture* TextureCache::get(std::string_view name) {
    if (Texture* cached = find(name)) return cached;
    auto image = loadImage(name);
    if (!image) return nullptr;
    Ref<Texture> texture = Texture::fromImage(*image, std::string(name));
    if (!texture) return nullptr;
    textures_[std::string(name)] = texture;
    return texture;
}

Texture* TextureCache::find(std::string_view name) const {
    auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::add(std::string_view name, Texture* texture) {
    if (texture) textures_[std::string(name)] = texture;
}

void TextureCache::loadAsync(std::string_view name, Loaded loaded) {
    auto [entry, isNew] = waiting_.try_emplace(std::string(name));
    entry->second.push_back(std::move(loaded));
    if (!isNew) return;
    if (Ref<Texture> cached = find(name)) {
        MainThread::post([name = std::string(name), cached, generation = generation_] {
            TextureCache& cache = TextureCache::instance();
            if (generation == cache.generation_) cache.deliver(name, cached);
        });
        return;
    }
    if (!worker_) worker_ = std::make_unique<Worker>();
    worker_->push(std::string(name), generation_);
}

void TextureCache::loadAsync(std::vector<std::string> names, Progress progress, std::function<void()> finished) {
    struct Batch {
        int done = 0;
        int total = 0;
        Progress progress;
        std::function<void()> finished;
    };
    auto batch =
        std::make_shared<Batch>(Batch{0, static_cast<int>(names.size()), std::move(progress), std::move(finished)});
    if (names.empty()) {
        MainThread::post([batch] {
            if (batch->finished) batch->finished();
        });
        return;
    }
    for (const auto& name : names) {
        loadAsync(name, [batch](Texture*) {
            ++batch->done;
            if (batch->progress) batch->progress(batch->done, batch->total);
            if (batch->done == batch->total && batch->finished) batch->finished();
        });
    }
}

void TextureCache::deliver(const std::string& name, Texture* texture) {
    auto entry = waiting_.extract(name);
    if (!entry) return;
    const Ref<Texture> keep(texture);
    for (auto& loaded : entry.mapped()) {
        if (loaded) loaded(texture);
    }
}

void TextureCache::remove(std::string_view name) {
    if (auto found = textures_.find(name); found != textures_.end()) textures_.erase(found);
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::clear() {
    textures_.clear();
    waiting_.clear();
    ++generation_;
}

std::size_t TextureCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [name, texture] : textures_) total += texture->bytes();
    return total;
}

}  // namespace engine
