#pragma once

#include <string>

// La raison d'un échec du système (errno), en français (UTF-8).
std::string RaisonSystemeBrute(int numero);
