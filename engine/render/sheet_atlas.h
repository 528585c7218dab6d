// One shared picture that the frames of many sheets are copied into, so that sprites of different sheets draw in one
// batch: a crowd of figures, each of its own sheet, then goes in a draw or two instead of one for every change of
// picture. The frames are packed in rows, each with the pixel around it, so that smooth sampling at a frame's edge
// reads its own border and never a neighbour. The page holds only the rows that frames in use reach, in steps of
// `kRowStep`: it grows as sheets come and shrinks as they go, keeping its pixels in place, so that a few sheets take a
// small picture and only a crowd takes the whole size.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"

namespace engine {

class SheetAtlas {
public:
    static constexpr int kRowStep = 256;

    // A page of `width` x `height` pixels at most, made at the first placing.
    SheetAtlas(std::string name, int width, int height);
    SheetAtlas(const SheetAtlas&) = delete;
    ~SheetAtlas();

    // Copies the regions of `source` (texture pixels from the top left) into the page. Their places, in the same
    // order, or nothing when the page has no room for all of them (then nothing is placed).
    std::optional<std::vector<Rect>> place(Texture& source, std::span<const Rect> regions);
    // A blank place of `width` x `height` pixels, with the border that frames have, for a user that fills it itself
    // (the glyphs of text, which then batch with the frames). Nothing when the page has no room. It comes back
    // through release, as a frame's place does.
    std::optional<Rect> reserve(int width, int height);
    // Gives the places back once `inUse` says no sprite shows them any more, which is asked again at each later
    // placing; a later region of no larger size takes such a place again. When all have come back, the page goes.
    void release(std::vector<Rect> places, std::vector<Ref<Object>> holders);

    // The page, or null before the first placing and after the last release. Its height follows the frames in use.
    Texture* page() const { return page_.get(); }
    int width() const { return width_; }
    // Forgets the page and every place: for a new GL context, where the old page is no use.
    void reset();

private:
    struct Freed {
        std::vector<Rect> places;
        std::vector<Ref<Object>> holders;  // each with one reference from here: the places come back at one
    };
    // A box of `width` x `height` pixels with the border, from the spare places or a row; nothing when full.
    std::optional<Rect> allocate(int width, int height);
    void reclaim();
    // Makes the page, or grows it, for `boxes` beside those in use. False, nothing changed, when the card refuses.
    bool fit(const std::vector<Rect>& boxes);
    // Starts again in a new GL context, where the old page is no use.
    void follow();
    // The page's height for boxes that reach down to `bottom`.
    int rowsFor(int bottom) const;
    // The lowest edge of the boxes in use, 0 with none.
    int bottomInUse() const;

    std::string name_;
    int width_, height_;
    Ref<Texture> page_;
    unsigned framebuffer_ = 0;
    std::uint64_t context_ = 0;
    int rowX_ = 0, rowY_ = 0, rowHeight_ = 0;  // the row being filled
    std::vector<Rect> spare_;                  // boxes given back, border included
    std::vector<Freed> freed_;                 // given back but perhaps still shown
    std::vector<Rect> used_;                   // boxes placed and not yet spare, border included
};

// One picture of equal cells that whole pictures of the cell's size are copied into, each at the cell its owner
// names, so that pictures laid side by side in a grid, as blocks of ground are, draw in one batch; without borders, so
// that smooth sampling at a seam reads the true neighbour when the grid in the page follows the grid on the screen.
class GridPage {
public:
    // `columns` x `rows` cells of `cell` pixels; the page is made at the first picture.
    GridPage(std::string name, int cell, int columns, int rows);
    GridPage(const GridPage&) = delete;
    ~GridPage();

    // Copies the picture into the cell, columns from the left and rows from the top, over what it held. The frame that
    // shows it, or null (the page as it was) when the picture is not of the cell's size, the cell is outside the page
    // or the card refuses the page.
    Ref<SpriteFrame> put(Texture& picture, int column, int row);
    // Null before the first picture.
    Texture* page() const { return page_.get(); }
    // Forgets the page: for a new GL context, or once nothing shows it.
    void reset();

private:
    std::string name_;
    int cell_, columns_, rows_;
    Ref<Texture> page_;
    unsigned framebuffer_ = 0;
    std::uint64_t context_ = 0;
};

}  // namespace engine
