// Completion of orbisk-cli's command line for bash and zsh, made from its option and category
// tables: options, category names, the variants of the category given, folders and files.
#pragma once

#include <string>

namespace orbisk {

// A bash completion script for /usr/share/bash-completion/completions/orbisk-cli.
std::string BashCompletion();

// A zsh completion function for a folder of $fpath, as the file _orbisk-cli.
std::string ZshCompletion();

}  // namespace orbisk
