// Writes a text made from orbisk-cli's tables, for the packages: its man page or a shell's
// completion script.
// usage: orbisk_cli_texts man VERSION DATE | bash | zsh   (the text on standard output)
#include <cstdio>
#include <string>
#include <string_view>

#include "packaging/cli_texts/man_page.h"
#include "packaging/cli_texts/shell_completion.h"

int main(int argc, char** argv) {
  const std::string_view what = argc > 1 ? argv[1] : "";
  std::string text;
  if (what == "man" && argc == 4) {
    text = orbisk::CliManPage(argv[2], argv[3]);
  } else if (what == "bash" && argc == 2) {
    text = orbisk::BashCompletion();
  } else if (what == "zsh" && argc == 2) {
    text = orbisk::ZshCompletion();
  } else {
    std::fputs("usage: orbisk_cli_texts man VERSION DATE | bash | zsh\n", stderr);
    return 2;
  }
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
