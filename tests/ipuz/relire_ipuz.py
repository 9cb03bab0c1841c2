#!/usr/bin/env python3
"""Relit, sans rien du code de quadri, un fichier ipuz qu'il a écrit, comme le ferait un autre programme :
numéros des cases recalculés depuis les seules cases noires (à l'américaine, dans l'ordre de lecture), une
définition Across ou Down par zone de deux cases ou plus, à son numéro et sur ses cases ([colonne, ligne],
comptées à partir de 1), aucune définition vide, la solution sans case vide.
Appel : relire_ipuz.py LEXIQUE GRILLE.qdo DOSSIER"""
import json
import os
import subprocess
import sys


def echec(message):
    print("ipuz : " + message, file=sys.stderr)
    sys.exit(1)


def zones(noir, hauteur, largeur):
    """Les zones de deux cases ou plus, et le numéro de chaque case qui en ouvre une."""
    numeros, across, down = {}, {}, {}
    n = 0
    for y in range(hauteur):
        for x in range(largeur):
            if noir(x, y):
                continue
            ouvre_h = (x == 0 or noir(x - 1, y)) and x + 1 < largeur and not noir(x + 1, y)
            ouvre_v = (y == 0 or noir(x, y - 1)) and y + 1 < hauteur and not noir(x, y + 1)
            if not (ouvre_h or ouvre_v):
                continue
            n += 1
            numeros[(x, y)] = n
            if ouvre_h:
                cases, i = [], x
                while i < largeur and not noir(i, y):
                    cases.append([i + 1, y + 1])
                    i += 1
                across[n] = cases
            if ouvre_v:
                cases, j = [], y
                while j < hauteur and not noir(x, j):
                    cases.append([x + 1, j + 1])
                    j += 1
                down[n] = cases
    return numeros, across, down


def relire(chemin):
    with open(chemin, encoding="utf-8") as f:
        d = json.load(f)
    for cle in ("version", "kind", "dimensions", "puzzle", "solution", "clues"):
        if cle not in d:
            echec(f"le champ « {cle} » manque")
    largeur, hauteur = d["dimensions"]["width"], d["dimensions"]["height"]
    bloc = d.get("block", "#")
    puzzle, solution = d["puzzle"], d["solution"]
    if len(puzzle) != hauteur or any(len(l) != largeur for l in puzzle):
        echec("le dessin n'a pas les dimensions annoncées")

    def valeur(c):
        return c.get("cell") if isinstance(c, dict) else c

    def noir(x, y):
        return valeur(puzzle[y][x]) == bloc

    numeros, across, down = zones(noir, hauteur, largeur)
    for y in range(hauteur):
        for x in range(largeur):
            v = valeur(puzzle[y][x])
            if noir(x, y):
                if solution[y][x] != bloc:
                    echec(f"case noire ({x + 1}, {y + 1}) sans case noire dans la solution")
                continue
            attendu = numeros.get((x, y), 0)
            if v != attendu:
                echec(f"case ({x + 1}, {y + 1}) : numéro {v!r}, {attendu} attendu")
            if not isinstance(solution[y][x], str) or not solution[y][x].strip():
                echec(f"case ({x + 1}, {y + 1}) sans lettre dans la solution")
    for sens, attendues in (("Across", across), ("Down", down)):
        lues = d["clues"].get(sens, [])
        vues = set()
        for definition in lues:
            if isinstance(definition, list):
                numero, texte, cases = definition[0], definition[1], None
            else:
                numero, texte, cases = definition.get("number"), definition.get("clue"), definition.get("cells")
            if numero not in attendues:
                echec(f"{sens} {numero} : aucune zone ne commence à ce numéro")
            if not isinstance(texte, str) or not texte.strip():
                echec(f"{sens} {numero} : définition vide")
            if cases is not None and cases != attendues[numero]:
                echec(f"{sens} {numero} : cases {cases}, {attendues[numero]} attendues")
            vues.add(numero)
        if len(vues) != len(lues):
            echec(f"{sens} : un numéro a deux définitions")
    return d, numeros


def main():
    lexique, grille, dossier = sys.argv[1:4]
    os.makedirs(dossier, exist_ok=True)
    sortie = os.path.join(dossier, os.path.basename(grille).replace(".qdo", ".ipuz"))
    subprocess.run([lexique, "exporter", grille, "--format", "ipuz", "--sortie", sortie], check=True,
                   stdout=subprocess.DEVNULL)
    d, numeros = relire(sortie)
    if not numeros:
        echec("aucune case numérotée")
    # Chaque zone d'une ligne (ou colonne) définie dans la grille a sa définition, quel que soit l'accord
    # des parties de la définition avec les zones.
    lignes = open(grille, "rb").read().decode("utf-8").split("\r\n")
    definies = {l.split("=", 1)[0] for l in lignes[10:] if "=" in l and l.split("=", 1)[1]}
    hauteur = d["dimensions"]["height"]
    _, across, down = zones(lambda x, y: d["puzzle"][y][x] == d.get("block", "#"), hauteur,
                            d["dimensions"]["width"])
    for sens, attendues, cle, rang in (("Across", across, "DefH", 1), ("Down", down, "DefV", 0)):
        donnees = {(x["number"] if isinstance(x, dict) else x[0]) for x in d["clues"].get(sens, [])}
        for numero, cases in attendues.items():
            if "%s%d" % (cle, cases[0][rang]) in definies and numero not in donnees:
                echec(f"{sens} {numero} : zone d'une rangée définie, sans définition")
    print(f"{os.path.basename(sortie)} : {len(numeros)} cases numérotées, "
          f"{len(d['clues'].get('Across', []))} Across, {len(d['clues'].get('Down', []))} Down")


if __name__ == "__main__":
    main()
