// Lists of message classes, from which the registry and the handler table are filled.
#pragma once

#include "game/protocol/packet.h"

namespace Packets {

template <class... Ms>
struct MessageList {
    static constexpr std::size_t kCount = sizeof...(Ms);

    // A braced list rather than a fold, so that a list of hundreds stays within the compilers' nesting limits.
    template <class F>
    static void forEach(F&& f) {
        [[maybe_unused]] const int each[] = {0, (f.template operator()<Ms>(), 0)...};
    }
};

template <class... Lists>
struct JoinLists;

template <class... A>
struct JoinLists<MessageList<A...>> {
    using type = MessageList<A...>;
};

template <class... A, class... B, class... Rest>
struct JoinLists<MessageList<A...>, MessageList<B...>, Rest...> {
    using type = typename JoinLists<MessageList<A..., B...>, Rest...>::type;
};

template <class... Lists>
using Join = typename JoinLists<Lists...>::type;

}  // namespace Packets
