#include "engine/host/host_value.h"

namespace engine::Host {

namespace {

constexpr std::string_view stringType = "Ljava/lang/String;";

std::optional<Type> readType(std::string_view& text, bool allowVoid) {
    if (text.empty()) return std::nullopt;
    const char code = text.front();
    const auto single = [&](Type type) {
        text.remove_prefix(1);
        return type;
    };
    switch (code) {
        case 'Z': return single(Type::Boolean);
        case 'I': return single(Type::Int);
        case 'J': return single(Type::Long);
        case 'F': return single(Type::Float);
        case 'D': return single(Type::Double);
        case 'V':
            if (!allowVoid) return std::nullopt;
            return single(Type::Void);
        default: break;
    }
    if (text.starts_with(stringType)) {
        text.remove_prefix(stringType.size());
        return Type::String;
    }
    if (text.starts_with('[') && text.substr(1).starts_with(stringType)) {
        text.remove_prefix(1 + stringType.size());
        return Type::StringArray;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Signature> Signature::parse(std::string_view text) {
    if (!text.starts_with('(')) return std::nullopt;
    text.remove_prefix(1);
    Signature signature;
    while (!text.starts_with(')')) {
        auto type = readType(text, false);
        if (!type) return std::nullopt;
        signature.parameters.push_back(*type);
    }
    text.remove_prefix(1);
    auto result = readType(text, true);
    if (!result || !text.empty()) return std::nullopt;
    signature.result = *result;
    return signature;
}

bool Signature::accepts(std::span<const Value> arguments) const {
    if (arguments.size() != parameters.size()) return false;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (typeOf(arguments[i]) != parameters[i]) return false;
    return true;
}

std::string_view typeName(Type type) {
    static constexpr std::string_view names[] = {"void",  "boolean", "int",    "long",
                                                 "float", "double",  "string", "string array"};
    return names[static_cast<int>(type)];
}

}  // namespace engine::Host
