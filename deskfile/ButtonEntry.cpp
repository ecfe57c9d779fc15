#include "deskfile/ButtonEntry.h"

#include "core/Capacity.h"

void ButtonEntry::setFields(const std::string& title, const std::string& path,
                            const std::string& program, const std::string& icon,
                            const std::string& password, const std::string& key, int isPage,
                            int waitAfter, int askVariables, int isBatchFile) {
    this->title = clipText(title, Capacity::title);
    this->path = clipText(path, Capacity::path);
    this->program = clipText(program, Capacity::program);
    this->icon = clipText(icon, Capacity::icon);
    this->password = clipText(password, Capacity::password);
    this->key = clipText(key, Capacity::key);
    this->isPage = static_cast<std::int16_t>(isPage);
    this->waitAfter = static_cast<std::int16_t>(waitAfter);
    this->askVariables = static_cast<std::int16_t>(askVariables);
    this->isBatchFile = static_cast<std::int16_t>(isBatchFile);
}

void ButtonEntry::setFieldsAsRead(const std::string& title, const std::string& path,
                                  const std::string& program, const std::string& icon,
                                  const std::string& password, const std::string& key, int isPage,
                                  int waitAfter, int askVariables, int isBatchFile) {
    this->title = title;
    this->path = path;
    this->program = program;
    this->icon = icon;
    this->password = password;
    this->key = key;
    this->isPage = static_cast<std::int16_t>(isPage);
    this->waitAfter = static_cast<std::int16_t>(waitAfter);
    this->askVariables = static_cast<std::int16_t>(askVariables);
    this->isBatchFile = static_cast<std::int16_t>(isBatchFile);
}

std::string ButtonEntry::overlongCommandField() const {
    if (path.size() > Capacity::path) return "Path";
    if (program.size() > Capacity::program) return "Program";
    return {};
}

void ButtonEntry::setPosition(int x, int y) {
    this->x = static_cast<std::int16_t>(x);
    this->y = static_cast<std::int16_t>(y);
}
