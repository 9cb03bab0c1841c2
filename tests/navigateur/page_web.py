#!/usr/bin/env python3
"""La page web d'une grille dans un vrai navigateur : Chromium sans écran, piloté par chromium-driver.

Appel : page_web.py LEXIQUE GRILLE.qdo DOSSIER_DES_IMAGES
Sort avec 77 (essai sauté) seulement quand Chromium n'est pas installé.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SAUTE = 77

lexique, grille, images = sys.argv[1], sys.argv[2], sys.argv[3]
chromium = shutil.which("chromium")
pilote = shutil.which("chromedriver") or "/usr/bin/chromedriver"
if not chromium:
    print("chromium absent : essai sauté")
    sys.exit(SAUTE)

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.common.exceptions import WebDriverException  # noqa: E402

echecs = []


def verifier(condition, texte):
    if not condition:
        echecs.append(texte)
        print("ÉCHEC :", texte)


def exporter(source, sortie, *options):
    r = subprocess.run([lexique, "exporter", source, "--format", "html", *options, "--sortie", sortie],
                       capture_output=True, text=True)
    if r.returncode != 0:
        sys.exit("lexique exporter a échoué : " + r.stderr)


def lire_cases(chemin):
    lignes = open(chemin, "rb").read().decode("utf-8").split("\r\n")
    reglages = dict(l.split("=", 1) for l in lignes[:9])
    n, m = int(reglages["NbLigs"]), int(reglages["NbCols"])
    cases = lignes[9].split(",")
    return n, m, ["".join(cases[l * m:(l + 1) * m]) for l in range(n)]


def mots_de_la_solution(n, m, rangees):
    colonnes = ["".join(rangees[l][c] for l in range(n)) for c in range(m)]
    return {mot for r in rangees + colonnes for mot in r.split(".") if len(mot) >= 3}


def ecrire_grande_grille(chemin, n):
    cases = ["." if (l * 7 + c * 3) % 11 == 0 else "ABCDEFGHIJKLMNOPQRSTUVWXYZ"[(l + c) % 26]
             for l in range(n) for c in range(n)]
    lignes = ["NbLigs=%d" % n, "NbCols=%d" % n, "NomPolice=Arial", "TaillePolice=22", "TCas=30", "tempMG=80",
              "tempMH=40", "ChifLigs=1", "ChifCols=3", ",".join(cases)]
    lignes += ["DefH%d=Définition horizontale %d" % (i, i) for i in range(1, n + 1)]
    lignes += ["DefV%d=Définition verticale %d" % (i, i) for i in range(1, n + 1)]
    open(chemin, "wb").write(("\r\n".join(lignes) + "\r\n").encode())


def ecrire_grille(chemin, rangees, definitions=(), titre="Même forme"):
    """Une grille de rangées (« . » noire), ses définitions « DefH1=… » telles quelles."""
    n, m = len(rangees), len(rangees[0])
    lignes = ["NbLigs=%d" % n, "NbCols=%d" % m, "NomPolice=Arial", "TaillePolice=22", "TCas=30", "tempMG=80",
              "tempMH=40", "ChifLigs=2", "ChifCols=1", ",".join("".join(rangees))]
    lignes += list(definitions) + ["Titre=" + titre, "Auteur=Anne Onyme"]
    open(chemin, "wb").write(("\r\n".join(lignes) + "\r\n").encode())


travail = tempfile.mkdtemp(prefix="page-web-")
os.makedirs(images, exist_ok=True)
page = os.path.join(travail, "neuf.html")
exporter(grille, page, "--solution")
texte = open(page, encoding="utf-8").read()

# La source ne montre aucun mot de la solution, ni adresse à aller chercher.
n, m, rangees = lire_cases(grille)
for mot in sorted(mots_de_la_solution(n, m, rangees)):
    verifier(mot not in texte, "le mot « %s » de la solution se lit dans la page" % mot)
    if len(mot) >= 5:
        verifier(mot.lower() not in texte.lower(), "le mot « %s » se lit dans la page, en minuscules" % mot)
for adresse in ("http:", "https:", "url(", " src=", " href=", "@import"):
    verifier(adresse not in texte, "la page porte « %s »" % adresse)
sans = os.path.join(travail, "sans.html")
exporter(grille, sans)
verifier('"solution"' not in open(sans, encoding="utf-8").read(), "la page sans solution en porte une")
grande = os.path.join(travail, "trente.qdo")
ecrire_grande_grille(grande, 30)
page30 = os.path.join(travail, "trente.html")
exporter(grande, page30)
# Deux grilles de même forme, même titre, même auteur, sans définition, de solutions différentes.
memes = []
for nom, rangees in (("abc", ["ABC", ".D.", "EFG"]), ("xyz", ["XYZ", ".W.", "UVT"])):
    ecrire_grille(os.path.join(travail, nom + ".qdo"), rangees)
    memes.append(os.path.join(travail, nom + ".html"))
    exporter(os.path.join(travail, nom + ".qdo"), memes[-1], "--solution")
# Une définition sur deux lignes, une autre très longue, sur une grille où une case est seule en colonne.
longue = "Une définition si longue qu'elle ne tient jamais sur une seule ligne, " * 6
ecrire_grille(os.path.join(travail, "longues.qdo"), ["ABC", ".D.", "EFG"],
              ["DefH1=Première ligne\\nsur deux lignes", "DefH3=" + longue.strip(), "DefV2=Colonne du milieu"])
longues = os.path.join(travail, "longues.html")
exporter(os.path.join(travail, "longues.qdo"), longues)
petite = os.path.join(travail, "trois.qdo")
ecrire_grande_grille(petite, 3)
page3 = os.path.join(travail, "trois.html")
exporter(petite, page3)

options = webdriver.ChromeOptions()
options.binary_location = chromium
for o in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
          "--user-data-dir=" + os.path.join(travail, "profil"), "--window-size=1280,900",
          "--no-first-run", "--disable-extensions", "--disable-background-networking",
          "--disable-component-update", "--disable-sync", "--disable-default-apps"):
    options.add_argument(o)
options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
navigateur = webdriver.Chrome(service=Service(pilote), options=options)
try:
    navigateur.execute_cdp_cmd("Network.enable", {})
    adresse = "file://" + page
    navigateur.get_log("performance")

    # Sous charge, « get » ou « refresh » rend parfois la main avant que le script de la nouvelle page ait
    # tourné (ses cases, écrites dans la page, y sont encore vides) : on attend la nouvelle page entière,
    # reconnue à ce qu'elle n'a pas la marque posée sur l'ancienne.
    def charger(naviguer, *arguments):
        navigateur.execute_script("window.pageDAvant = true")
        naviguer(*arguments)
        for _ in range(100):
            try:
                if navigateur.execute_script("return !window.pageDAvant && document.readyState === 'complete'"):
                    return
            except WebDriverException:
                pass
            time.sleep(0.1)

    charger(navigateur.get, adresse)

    def case(k):
        return navigateur.find_element(By.ID, "c%d" % k)

    def lettres(ks):
        return "".join(case(k).text for k in ks)

    def active():
        return navigateur.execute_script(
            "const a = document.querySelector('td.active'); return a ? Number(a.id.slice(1)) : -1;")

    def zone():
        return navigateur.execute_script(
            "return [...document.querySelectorAll('td.zone')].map(t => Number(t.id.slice(1)));")

    def taper(*touches):
        ActionChains(navigateur).send_keys(*touches).perform()

    verifier(navigateur.find_element(By.CSS_SELECTOR, "table.grille").get_attribute("role") == "grid",
             "la grille n'est pas une grille ARIA")
    verifier(navigateur.find_element(By.TAG_NAME, "h1").text == "Grille d’essai n° 9", "le titre manque")
    entetes = [t.text for t in navigateur.find_elements(By.CSS_SELECTOR, "th[role=rowheader]")]
    verifier(entetes[:4] == ["I", "II", "III", "IV"], "les lignes ne sont pas en chiffres romains : %s" % entetes)

    # « école » tapé dans la première zone, par de vraies touches.
    case(0).click()
    taper("école")
    verifier(lettres(range(5)) == "ECOLE", "« école » a écrit « %s »" % lettres(range(5)))
    verifier(case(0).get_attribute("aria-label") == "ligne I, colonne 1 : E",
             "la case annonce « %s »" % case(0).get_attribute("aria-label"))
    decrite = " ".join(navigateur.find_element(By.ID, i).get_attribute("textContent")
                       for i in case(0).get_attribute("aria-describedby").split())
    verifier("Elle a ses maîtres" in decrite and "Colonne à trouver" in decrite,
             "la case ne renvoie pas à ses définitions : %s" % decrite)
    courante = navigateur.find_element(By.CSS_SELECTOR, ".definitions button.courante").text
    verifier(courante == "Elle a ses maîtres et ses cours", "la définition en vue est « %s »" % courante)

    # « œ » s'écrit sur deux cases.
    case(72).click()
    taper("cœur")
    verifier(lettres(range(72, 77)) == "COEUR", "« cœur » a écrit « %s »" % lettres(range(72, 77)))
    taper(Keys.BACKSPACE)
    verifier(lettres(range(72, 77)) == "COEU" and active() == 76, "Retour arrière n'a pas effacé « R »")

    # Un second clic change de sens ; l'écriture descend alors la colonne ; Espace le rechange.
    case(0).click()
    verifier(sorted(zone()) == [0, 1, 2, 3, 4], "la zone en vue n'est pas ECOLE : %s" % zone())
    case(0).click()
    verifier(sorted(zone()) == list(range(0, 81, 9)), "le second clic n'a pas changé de sens : %s" % zone())
    taper("et")
    verifier(case(9).text == "T" and active() == 18, "l'écriture n'a pas descendu la colonne")
    taper(" ")
    verifier(sorted(zone()) == [18, 19, 20], "Espace n'a pas changé de sens : %s" % zone())
    taper(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
    verifier(active() == 22, "les flèches ont mené en %d, non par-dessus la case noire" % active())
    taper(Keys.TAB)
    verifier(active() == 27, "Tab a mené en %d, non à la zone suivante" % active())

    # Une définition mène à sa zone.
    navigateur.find_element(By.XPATH, "//button[.='Petite embarcation']").click()
    verifier(active() == 22 and sorted(zone()) == [22, 23, 24, 25, 26], "la définition n'a pas mené à CANOT")
    taper("z")

    # Les lettres restent après un rechargement.
    charger(navigateur.refresh)
    verifier(lettres(range(5)) == "ECOLE" and case(9).text == "T" and case(22).text == "Z",
             "après rechargement : « %s », « %s », « %s »" % (lettres(range(5)), case(9).text, case(22).text))

    # Vérifier marque la lettre fausse, et elle seule parmi celles de la première ligne.
    navigateur.find_element(By.ID, "verifier").click()
    verifier("fausse" in case(22).get_attribute("class"), "la lettre fausse n'est pas marquée")
    verifier(case(22).get_attribute("aria-invalid") == "true", "la lettre fausse ne se dit pas fausse")
    verifier(not any("fausse" in case(k).get_attribute("class") for k in range(5)), "ECOLE est marqué faux")
    verifier("fausse" in navigateur.find_element(By.ID, "etat").text, "l'état ne dit pas de lettre fausse")
    case(22).click()
    navigateur.find_element(By.ID, "reveler-zone").click()
    verifier(lettres(range(22, 27)) == "CANOT", "la zone révélée lit « %s »" % lettres(range(22, 27)))

    # Chaque commande se prend au clavier.
    atteints = set()
    attendus = {"verifier", "reveler-case", "reveler-zone", "reveler-grille", "dh2-1", "dv0-0", "c0"}
    navigateur.execute_script("document.activeElement.blur()")
    for _ in range(200):
        taper(Keys.TAB)
        atteints.add(navigateur.execute_script("return document.activeElement.id"))
        if attendus <= atteints:
            break
    for commande in sorted(attendus):
        verifier(commande in atteints, "« %s » ne se prend pas au clavier" % commande)

    # Aucune requête au réseau : seule la page elle-même a été lue, depuis le disque.
    lues = set()
    for entree in navigateur.get_log("performance"):
        message = json.loads(entree["message"])["message"]
        # Les pages du navigateur lui-même (l'onglet neuf du début) ne comptent pas.
        if message["method"] == "Network.requestWillBeSent" and \
                message["params"].get("documentURL", "").startswith("file:"):
            lues.add(message["params"]["request"]["url"])
    verifier(adresse in lues, "le journal du réseau n'a pas vu la page elle-même")
    verifier(lues <= {adresse}, "la page a demandé : %s" % sorted(lues - {adresse}))
    verifier(navigateur.execute_script("return performance.getEntriesByType('resource').length") == 0,
             "la page a chargé des ressources")

    # Au téléphone comme au bureau, aucune case hors de la vue, de 3 × 3 à 30 × 30.
    def hors_de_la_vue():
        return navigateur.execute_script("""
            const w = document.documentElement.clientWidth, hors = [];
            for (const t of document.querySelectorAll('.grille td, .grille th')) {
              const r = t.getBoundingClientRect();
              if (r.left < 0 || r.right > w + 0.5) hors.push(t.id || t.textContent);
            }
            return [hors.length, document.documentElement.scrollWidth - w];""")

    for largeur, hauteur, nom in ((360, 740, "telephone"), (1280, 900, "bureau")):
        navigateur.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": largeur, "height": hauteur, "deviceScaleFactor": 1,
                                    "mobile": largeur < 600})
        for chemin, taille in ((page, 9), (page30, 30), (page3, 3)):
            charger(navigateur.get, "file://" + chemin)
            hors, debord = hors_de_la_vue()
            verifier(hors == 0 and debord <= 0,
                     "%d × %d à %d px : %d cases hors de la vue, %d px de trop" % (taille, taille, largeur, hors,
                                                                                  debord))
            navigateur.save_screenshot(os.path.join(images, "page-%s-%d.png" % (nom, taille)))
        # Sur un téléphone, les définitions passent sous la grille.
        charger(navigateur.get, "file://" + page)
        sous = navigateur.execute_script(
            "return document.querySelector('.definitions').getBoundingClientRect().top >= "
            "document.querySelector('.grille').getBoundingClientRect().bottom")
        verifier(sous == (largeur < 600), "à %d px, les définitions %s la grille" % (
            largeur, "sont sous" if sous else "sont à côté de"))
    navigateur.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 1280, "height": 900, "deviceScaleFactor": 1, "mobile": False})

    # Deux pages de même forme et de même titre, de solutions différentes : chacune ses lettres, bien que
    # toutes deux lisent la même mémoire du navigateur.
    charger(navigateur.get, "file://" + memes[0])
    case(0).click()
    taper("abc")
    charger(navigateur.get, "file://" + memes[1])
    verifier(lettres(range(3)) == "", "la seconde page montre les lettres de la première : « %s »" % lettres(range(3)))
    cles = navigateur.execute_script("return Object.keys(localStorage).filter(c => c.startsWith('quadri-grille-'))")
    case(0).click()
    taper("x")
    cles_apres = navigateur.execute_script(
        "return Object.keys(localStorage).filter(c => c.startsWith('quadri-grille-'))")
    verifier(len(set(cles_apres) - set(cles)) == 1, "la seconde page n'a pas sa propre clé : %s" % cles_apres)
    charger(navigateur.get, "file://" + memes[0])
    verifier(lettres(range(3)) == "ABC", "la première page a perdu ses lettres : « %s »" % lettres(range(3)))
    charger(navigateur.get, "file://" + memes[1])
    verifier(lettres(range(3)) == "X", "la seconde page a perdu sa lettre : « %s »" % lettres(range(3)))

    # Tab passe à la zone suivante, même depuis une case seule dans son sens (Espace l'y a mise) ; Maj+Tab
    # à la précédente.
    charger(navigateur.get, "file://" + longues)
    case(0).click()
    taper(" ")
    verifier(zone() == [0], "Espace n'a pas mis la case seule en colonne : %s" % zone())
    taper(Keys.TAB)
    verifier(active() == 1 and sorted(zone()) == [1, 4, 7], "Tab depuis la case seule a mené en %d" % active())
    case(0).click()
    case(0).click()
    ActionChains(navigateur).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
    verifier(active() == 6 and sorted(zone()) == [6, 7, 8], "Maj+Tab depuis la case seule a mené en %d" % active())

    # Le numéro reste en face de la première ligne de sa définition, sur deux lignes comme très longue.
    for id_tete in ("th0", "th2"):
        haut, hauteurs = navigateur.execute_script("""
            const b = document.getElementById(arguments[0]), t = b.nextElementSibling;
            const rb = b.getBoundingClientRect(), rt = t.getBoundingClientRect();
            return [Math.abs(rb.top - rt.top), [rb.height, rt.height]];""", id_tete)
        verifier(haut < 3 and hauteurs[1] > 1.8 * hauteurs[0],
                 "%s : le numéro est à %.1f px du haut de son texte (hauteurs %s)" % (id_tete, haut, hauteurs))

    # Un repère « main » porte la grille et les définitions.
    repere = navigateur.execute_script("""
        const m = document.querySelectorAll('main');
        return [m.length, m.length === 1 && !!m[0].querySelector('.grille') && !!m[0].querySelector('.definitions')];""")
    verifier(repere == [1, True], "le repère main : %s" % repere)

    # Sur un téléphone, la définition de la zone en cours se lit juste sous la grille ; au bureau, elle est
    # à côté, dans la liste, et ne se répète pas.
    for largeur, attendue in ((360, True), (1280, False)):
        navigateur.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": largeur, "height": 740, "deviceScaleFactor": 1,
                                    "mobile": largeur < 600})
        charger(navigateur.get, "file://" + page)
        case(22).click()
        vue, ecart, texte_en_cours = navigateur.execute_script("""
            const e = document.getElementById('en-cours'), r = e.getBoundingClientRect();
            const g = document.querySelector('.grille').getBoundingClientRect();
            return [getComputedStyle(e).display !== 'none' && r.height > 0, r.top - g.bottom, e.textContent];""")
        verifier(vue == attendue, "à %d px, la définition en cours %s sous la grille" % (
            largeur, "se montre" if vue else "ne se montre pas"))
        if attendue:
            verifier(0 <= ecart < 24 and "Petite embarcation" in texte_en_cours and "III" in texte_en_cours,
                     "à %d px, sous la grille (à %.0f px) : « %s »" % (largeur, ecart, texte_en_cours))
            navigateur.save_screenshot(os.path.join(images, "page-telephone-en-cours.png"))
    # À l'impression, la grille et ses définitions, sans les boutons ni l'aide.
    navigateur.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
    imprime = navigateur.execute_script("""
        const vu = s => getComputedStyle(document.querySelector(s)).display !== 'none';
        return [vu('.grille'), vu('.definitions'), vu('.commandes'), vu('.aide')];""")
    verifier(imprime == [True, True, False, False], "la page imprimée montre (grille, définitions, boutons, "
             "aide) : %s" % imprime)
    pdf = navigateur.execute_cdp_cmd("Page.printToPDF", {"printBackground": False})["data"]
    verifier(len(pdf) > 1000, "la page ne s'imprime pas")
finally:
    navigateur.quit()
    shutil.rmtree(travail, ignore_errors=True)

if echecs:
    print("%d échec(s)" % len(echecs))
    sys.exit(1)
print("page web : tout est juste")
