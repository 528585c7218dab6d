/*
 * Loads pictures into named textures, at once through get() or in the background through
 * loadAsync(). A background request waits in waiting_ while the worker thread reads and decodes.
 * The result is posted to the rendering thread, where arrive() uploads it within a budget per
 * frame (large pictures through fill()), complete() stores it and adds its sheet, and deliver()
 * runs the callbacks. The worker shares only its job queue, under a mutex; the maps and counters
 * of the cache are left to the rendering thread.
 */
#include "engine/render/texture_cache.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/render/gl.h"
#include "engine/render/sheet.h"
#include "engine/render/sprite_frame_cache.h"

namespace engine {

namespace {

bool isSheet(std::string_view name) {
    return name.ends_with(".plist");
}

}  // namespace

// One thread that decodes pictures, urgent ones first. Its results cross to the rendering thread through MainThread.
struct TextureCache::Worker {
    struct Job {
        std::string name;
        unsigned generation;
        PendingWork pending;
    };

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::size_t urgent = 0;  // the first jobs of the queue
    bool stopping = false;
    // Declared last because the thread starts at once and uses the members above, which are
    // initialised in order.
    std::thread thread{[this] { run(); }};

    ~Worker() {
        {
            const std::lock_guard lock(mutex);
            // Set under the lock, or the worker could test its condition, miss the change and
            // sleep through the wake-up. Jobs still queued are dropped; join waits for the one
            // being decoded.
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }

    void push(std::string name, unsigned generation, bool isUrgent) {
        {
            const std::lock_guard lock(mutex);
            if (isUrgent) {
                // Urgent jobs keep their own order ahead of the rest: with [u1, a] and urgent 1,
                // u2 goes in at index 1, giving [u1, u2, a] and urgent 2.
                jobs.insert(jobs.begin() + static_cast<std::ptrdiff_t>(urgent++), {std::move(name), generation, {}});
            } else {
                jobs.push_back({std::move(name), generation, {}});
            }
        }
        wake.notify_one();
    }

    // The picture of a name: the file itself, or the picture that a sheet names.
    static std::string pictureOf(const std::string& name) {
        if (!isSheet(name)) return name;
        // A missing or damaged sheet gives an empty name, which run() turns into an arrival
        // without an image.
        auto text = Files::read(name);
        auto sheet = text ? parseSheet(*text, name) : std::nullopt;
        return sheet ? sheetPicture(name, *sheet) : std::string();
    }

    void run() {
        for (;;) {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) return;
            Job job = std::move(jobs.front());
            jobs.pop_front();
            if (urgent > 0) --urgent;
            // Decoding runs unlocked, so that push() does not hold up the rendering thread for the
            // length of a picture.
            lock.unlock();

            std::string picture = pictureOf(job.name);
            Arrival arrival{
                job.name, picture, job.generation,
                std::make_shared<std::optional<Image>>(picture.empty() ? std::nullopt : loadImage(picture))};
            MainThread::post([arrival] { TextureCache::instance().arrive(arrival); });
        }
    }
};

TextureCache& TextureCache::instance() {
    static auto& cache = *new TextureCache;
    return cache;
}

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

// A failure stores nothing, so the next call tries again. The pointer is borrowed from the cache;
// whoever needs it past a remove() or clear() must hold a Ref.
Texture* TextureCache::get(std::string_view name) {
    if (Texture* cached = find(name)) return cached;
    auto image = loadImage(name);
    if (!image) return nullptr;
    Ref<Texture> texture = Texture::fromImage(*image, std::string(name));
    if (!texture) return nullptr;
    textures_[std::string(name)] = texture;
    return texture;
}

// find() runs this first, since ids of an earlier context are worthless; the dropped textures see
// the same difference and skip their GL delete.
void TextureCache::forgetOldContext() const {
    if (context_ == GlContext::current()) return;
    context_ = GlContext::current();
    textures_.clear();
}

Texture* TextureCache::find(std::string_view name) const {
    forgetOldContext();
    auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::add(std::string_view name, Texture* texture) {
    forgetOldContext();
    if (texture) textures_[std::string(name)] = texture;
}

void TextureCache::loadAsync(std::string_view name, Loaded loaded, bool urgent) {
    // A sheet's frames may draw from an atlas instead of its own picture, so the frame cache is
    // asked for it.
    Texture* cached = isSheet(name) ? SpriteFrameCache::instance().sheetTexture(name) : find(name);
    if (cached) {
        const Ref<Texture> keep(cached);
        if (loaded) loaded(cached);
        return;
    }
    auto [entry, isNew] = waiting_.try_emplace(std::string(name));
    entry->second.push_back(std::move(loaded));
    if (!isNew) return;
    if (!worker_) worker_ = std::make_unique<Worker>();
    worker_->push(std::string(name), generation_, urgent);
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
        if (batch->finished) batch->finished();
        return;
    }
    for (const auto& name : names) {
        // A failed picture arrives as null and counts too, so it does not keep the batch from
        // ending. Cached names call back within this loop, which is why the total is fixed
        // beforehand.
        loadAsync(name, [batch](Texture*) {
            ++batch->done;
            if (batch->progress) batch->progress(batch->done, batch->total);
            if (batch->done == batch->total && batch->finished) batch->finished();
        });
    }
}

void TextureCache::arrive(const Arrival& arrival) {
    // A picture asked for at generation 4 that arrives after clear() made it 5 must not answer a
    // new request of the same name.
    if (arrival.generation != generation_) return;
    const Image* image = *arrival.image ? &**arrival.image : nullptr;
    // A frame makes textures of up to a budget of pixels; the rest wait for the next frames, so that a batch that
    // came in together is not made in one long frame. The first of a frame is always made, and a picture larger than
    // the budget is filled in bands, a budget a frame.
    if (image && !roomThisFrame(std::min(image->pixels.size(), kUploadBudget))) {
        MainThread::post([arrival] { TextureCache::instance().arrive(arrival); });
        return;
    }
    const std::string& picture = arrival.picture;
    // A synchronous get() may have loaded it meanwhile; holders of that one keep sharing it.
    Ref<Texture> texture = picture.empty() ? nullptr : find(picture);
    if (!texture && image && image->pixels.size() > kUploadBudget) {
        if (Ref<Texture> blank = Texture::blank(image->width, image->height, picture)) return fill(arrival, blank, 0);
    }
    if (!texture && image) {
        texture = Texture::fromImage(*image, picture);
        uploadedThisFrame_ += image->pixels.size();
    }
    complete(arrival, texture);
}

// The first upload of a frame passes whatever its size and posts the reset of the counter. With
// three quarters of the budget used, another half is refused. Callers add the bytes they upload
// themselves.
bool TextureCache::roomThisFrame(std::size_t bytes) {
    if (uploadedThisFrame_ > 0 && uploadedThisFrame_ + bytes > kUploadBudget) return false;
    if (uploadedThisFrame_ == 0) MainThread::post([] { TextureCache::instance().uploadedThisFrame_ = 0; });
    return true;
}

// The unfinished texture is held by the posted calls and not by textures_, so find() cannot hand
// it out half filled. A band has at least one row, so even a row above the budget moves on. Were
// the budget 1,000,000 bytes, a picture of 4096x100 (16384 bytes a row) would go up as 61 rows,
// then 39.
void TextureCache::fill(const Arrival& arrival, const Ref<Texture>& texture, int row) {
    if (arrival.generation != generation_) return;
    const Image& image = **arrival.image;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    const int rows = std::min(image.height - row, static_cast<int>(std::max<std::size_t>(1, kUploadBudget / rowBytes)));
    if (!roomThisFrame(static_cast<std::size_t>(rows) * rowBytes)) {
        MainThread::post([arrival, texture, row] { TextureCache::instance().fill(arrival, texture, row); });
        return;
    }
    texture->update(0, row, image.width, rows, image.pixels.data() + static_cast<std::size_t>(row) * rowBytes);
    uploadedThisFrame_ += static_cast<std::size_t>(rows) * rowBytes;
    if (row + rows < image.height) {
        MainThread::post(
            [arrival, texture, next = row + rows] { TextureCache::instance().fill(arrival, texture, next); });
        return;
    }
    // A synchronous get() of the picture in the meantime made its own, which its holders share.
    const std::string& picture = arrival.picture;
    Texture* loaded = find(picture);
    complete(arrival, loaded ? loaded : texture.get());
}

void TextureCache::complete(const Arrival& arrival, Texture* texture) {
    // addSheet() may take the picture out of the cache when its folder is shared, so a reference
    // is held here.
    const Ref<Texture> keep(texture);
    if (texture) textures_[arrival.picture] = keep;
    // A sheet answers with the picture its frames draw from, which for a shared folder is the atlas.
    if (texture && isSheet(arrival.name))
        texture = SpriteFrameCache::instance().addSheet(arrival.name, texture)
                      ? SpriteFrameCache::instance().sheetTexture(arrival.name)
                      : nullptr;
    deliver(arrival.name, texture);
}

void TextureCache::deliver(const std::string& name, Texture* texture) {
    // Taken out before the callbacks run: one of them may ask for the same name again, which then
    // starts a fresh entry instead of changing the list being walked.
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
    // A count of 1 is the cache's own reference, so nobody else holds the texture.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::clear() {
    // Callbacks still waiting are dropped uncalled, while textures live on with their other
    // holders.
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
