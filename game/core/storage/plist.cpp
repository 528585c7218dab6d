#include "game/core/storage/plist.h"

#include <tinyxml2.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace Plist {

std::optional<Dictionary> parse(std::string_view text) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    const tinyxml2::XMLElement* root = document.FirstChildElement("plist");
    const tinyxml2::XMLElement* dict = root ? root->FirstChildElement("dict") : document.FirstChildElement("dict");
    if (!dict) return std::nullopt;
    Dictionary dictionary;
    for (const tinyxml2::XMLElement* key = dict->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        if (!value) break;
        std::string name = value->Name();
        std::string content = value->GetText() ? value->GetText() : "";
        if (name == "true" || name == "false") content = name;
        dictionary[key->GetText() ? key->GetText() : ""] = content;
    }
    return dictionary;
}

std::string write(const Dictionary& dictionary) {
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* root = document.NewElement("plist");
    root->SetAttribute("version", "1.0");
    document.InsertEndChild(root);
    tinyxml2::XMLElement* dict = root->InsertNewChildElement("dict");
    for (const auto& [key, value] : dictionary) {
        dict->InsertNewChildElement("key")->SetText(key.c_str());
        dict->InsertNewChildElement("string")->SetText(value.c_str());
    }
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return printer.CStr();
}

std::optional<Dictionary> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return parse(bytes.str());
}

bool writeFile(const std::string& path, const Dictionary& dictionary) {
    const std::string temporary = path + ".new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        file << write(dictionary);
        if (!file.flush()) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace Plist
