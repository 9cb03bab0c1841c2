#pragma once

// Les ensembles de mots se parcourent bien plus vite avec le comptage de bits et les registres larges des
// processeurs récents ; les autres gardent le code de base, choisi au lancement.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define RAPIDE_SI_POSSIBLE __attribute__((target_clones("avx2", "default")))
#else
#define RAPIDE_SI_POSSIBLE
#endif
