// Prints the picture's menu as the page must build it from the form's table, for the browser
// test to compare with the page's: a JSON array of its items in order, each with its id,
// caption, role, shortcut as shown and as told to assistive technology (empty for none), and
// whether it is enabled without a picture and with one.
#include "picture_menu.h"

#include <cstdio>

int main() {
    using namespace saddleplot;
    // The table's texts hold no quote, backslash or control character.
    const char* separator = "";
    std::printf("[");
    for (const PictureMenuEntry& entry : kPictureMenu) {
        if (!shownIn(entry.shownIn, true))
            continue;
        const Shortcut shortcut = shownIn(entry.shortcutIn, true) ? entry.shortcut : Shortcut{};
        std::printf("%s{\"id\":\"%.*s\",\"caption\":\"%.*s\",\"role\":\"%s\",\"shortcut\":\"%s\","
                    "\"keys\":\"%s\",\"enabled\":[%s,%s]}",
                    separator, static_cast<int>(entry.name.size()), entry.name.data(),
                    static_cast<int>(entry.caption.size()), entry.caption.data(),
                    entry.checkable ? "menuitemcheckbox" : "menuitem",
                    shortcutText(shortcut).c_str(), ariaKeyShortcuts(shortcut).c_str(),
                    itemEnabled(entry.item, {false, false}) ? "true" : "false",
                    itemEnabled(entry.item, {true, false}) ? "true" : "false");
        separator = ",";
    }
    std::printf("]\n");
}
