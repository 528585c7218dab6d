// Where the fight's figures live: large blocks that the system may back with huge pages, because a field of
// thousands of figures is walked every frame and small pages would spread it over more of the address cache than
// there is.
#pragma once

#include <cstddef>

namespace world {

// A place for one figure of that many bytes, aligned to a cache line; places given back are used again.
void* takeFigureMemory(std::size_t size);
void giveFigureMemory(void* place, std::size_t size);

// What a figure's own new and delete call: the blocks above, or the ordinary heap under the sanitizers, which watch
// only that.
void* newFigure(std::size_t size);
void deleteFigure(void* place, std::size_t size);

}  // namespace world
