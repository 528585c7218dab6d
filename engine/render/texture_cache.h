// Textures by file name, loaded now or on a worker thread. Holders keep a texture alive after the cache lets it go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace engine {

class TextureCache {
public:
    // Receives the texture, or null when the picture is missing or damaged.
    using Loaded = std::function<void(Texture*)>;
    // Receives how many of the batch are done, and how many there are.
    using Progress = std::function<void(int done, int total)>;

    static TextureCache& instance();

    // The cached texture, or a newly loaded one. Null, with one log line naming the file, when it is missing or
    // damaged; a second request asks the files again.
    Texture* get(std::string_view name);
    // Null unless it is already cached; never loads, never logs.
    Texture* find(std::string_view name) const;
    void add(std::string_view name, Texture* texture);

    // Decodes on the worker thread and makes the texture on the rendering thread at the start of a later frame; a
    // picture already cached answers at once, inside this call. Urgent requests go before those waiting. Requests
    // for a name on its way share its one decode. A sheet's ".plist" name loads the sheet: its picture arrives as
    // the texture, and its frames are in the sprite frame cache by then.
    void loadAsync(std::string_view name, Loaded loaded, bool urgent = false);
    // A batch: `progress` after each picture, then `finished` once all are in, failures included.
    void loadAsync(std::vector<std::string> names, Progress progress, std::function<void()> finished);

    void remove(std::string_view name);
    // Lets go of every texture that only the cache holds.
    void removeUnused();
    // Lets go of everything, and forgets the callbacks of loads on their way.
    void clear();

    std::size_t count() const { return textures_.size(); }
    // Pixel bytes of the cached textures.
    std::size_t bytes() const;

    ~TextureCache();

private:
    TextureCache();
    struct Worker;
    // A decoded picture on its way to the rendering thread.
    struct Arrival {
        std::string name;
        std::string picture;
        unsigned generation = 0;
        std::shared_ptr<std::optional<Image>> image;
    };
    // Pixel bytes made into textures in one frame: a 1024 x 1024 picture in full colour.
    static constexpr std::size_t kUploadBudget = std::size_t{4} << 20;

    void arrive(const Arrival& arrival);
    // False when the frame has made textures already and `bytes` more would pass the budget.
    bool roomThisFrame(std::size_t bytes);
    // Uploads the rows of the picture from `row` on, a budget a frame, into a texture made blank for it.
    void fill(const Arrival& arrival, const Ref<Texture>& texture, int row);
    // Keeps the texture, null for a failure, and hands it to those waiting.
    void complete(const Arrival& arrival, Texture* texture);

    void deliver(const std::string& name, Texture* texture);
    // Textures of an earlier GL context are no use in this one.
    void forgetOldContext() const;

    mutable std::map<std::string, Ref<Texture>, std::less<>> textures_;
    mutable std::uint64_t context_ = 0;
    std::map<std::string, std::vector<Loaded>, std::less<>> waiting_;
    std::unique_ptr<Worker> worker_;
    unsigned generation_ = 0;
    std::size_t uploadedThisFrame_ = 0;
};

}  // namespace engine
