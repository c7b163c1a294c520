#include "constraints/LectureContraintes.h"

#include <cctype>
#include <charconv>
#include <sstream>

#include "model/Langue.h"
#include "model/LectureLignes.h"
#include "model/NotationPbn.h"
#include "model/Saisies.h"
#include "model/Textes.h"

namespace tirvalde {

namespace {

std::string_view Nettoie(std::string_view texte) {
  while (!texte.empty() && std::isspace(static_cast<unsigned char>(texte.front()))) texte.remove_prefix(1);
  while (!texte.empty() && std::isspace(static_cast<unsigned char>(texte.back()))) texte.remove_suffix(1);
  return texte;
}

std::optional<int> Entier(std::string_view texte) {
  texte = Nettoie(texte);
  int valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (texte.empty() || erreur != std::errc{} || fin != texte.data() + texte.size()) return std::nullopt;
  return valeur;
}

int CouleurDeLettre(char lettre) {
  switch (std::toupper(static_cast<unsigned char>(lettre))) {
    case 'S':
    case 'P':
      return Pique;
    case 'H':
      return Coeur;
    case 'D':
    case 'K':
      return Carreau;
    case 'C':
    case 'T':
      return Trefle;
    default:
      return 0;
  }
}

struct Plage {
  int Min, Max;
};

// "a-b" or "a", each within [0, plafond].
std::optional<Plage> LitPlage(std::string_view texte, int plafond) {
  const auto tiret = texte.find('-');
  const auto bas = Entier(texte.substr(0, tiret));
  const auto haut = tiret == std::string_view::npos ? bas : Entier(texte.substr(tiret + 1));
  if (!bas || !haut || *bas < 0 || *haut < 0 || *bas > plafond || *haut > plafond) return std::nullopt;
  return Plage{*bas, *haut};
}

}  // namespace

int FormeDepuisTexte(std::string_view texte) {
  texte = Nettoie(texte);
  if (const auto numero = Entier(texte)) return *numero >= 0 && *numero < NbFormesSud ? *numero : -1;
  const auto& formes = RemplitLangue(Langue::Anglais).FormesSud;
  for (int i = 0; i < NbFormesSud; ++i) {
    const std::string& libelle = formes[i];
    if (libelle.size() != texte.size()) continue;
    bool egal = true;
    for (size_t k = 0; k < texte.size() && egal; ++k)
      egal = std::tolower(static_cast<unsigned char>(libelle[k])) == std::tolower(static_cast<unsigned char>(texte[k]));
    if (egal) return i;
  }
  return -1;
}

std::optional<std::string> AppliqueReglage(ModeleContraintes& m, std::string_view genre, std::string_view valeur,
                                           Langue langue) {
  const TableLangue& t = RemplitLangue(langue);
  genre = Nettoie(genre);
  valeur = Nettoie(valeur);
  if (genre == "shape") {
    const int forme = FormeDepuisTexte(valeur);
    if (forme < 0) return Remplit(t.FormeInconnue, {Cite(valeur)});
    m.FormesSud.fill(false);
    m.FormesSud[forme] = true;
    return std::nullopt;
  }

  const bool parCouleur = genre == "length" || genre == "suit-points";
  const bool parJoueur = genre == "hcp" || genre == "pcs" || genre == "aces" || genre == "tricks";
  if (!parCouleur && !parJoueur) return Remplit(t.ContrainteInconnue, {Cite(genre)});

  const auto egal = valeur.find('=');
  if (egal == std::string_view::npos)
    return Remplit(parCouleur ? t.ContrainteSansJoueurCouleur : t.ContrainteSansJoueur, {Cite(valeur)});
  const std::string_view qui = Nettoie(valeur.substr(0, egal));
  const std::string_view plage = valeur.substr(egal + 1);
  const size_t attendu = parCouleur ? 3 : 1;
  const int joueur = qui.empty() ? 0 : JoueurDeLettre(qui[0]);
  const int couleur = parCouleur && qui.size() == 3 && qui[1] == '.' ? CouleurDeLettre(qui[2]) : 0;
  if (qui.size() != attendu || joueur == 0 || (parCouleur && couleur == 0))
    return Remplit(parCouleur ? t.JoueurCouleurFaux : t.JoueurFaux, {Cite(qui), Cite(valeur)});

  const int plafond = genre == "length"        ? 13
                      : genre == "suit-points" ? 10
                      : genre == "hcp"         ? 37
                      : genre == "pcs"         ? 40
                      : genre == "aces"        ? 4
                                               : 13;
  const auto bornes = LitPlage(plage, plafond);
  if (!bornes) return Remplit(t.PlageFausse, {Cite(Nettoie(plage)), Cite(valeur), std::to_string(plafond)});

  if (genre == "length") {
    m.LongMin[joueur][couleur] = bornes->Min;
    m.LongMax[joueur][couleur] = bornes->Max;
  } else if (genre == "suit-points") {
    m.Grille2Min[joueur][couleur] = bornes->Min;
    m.Grille2Max[joueur][couleur] = bornes->Max;
  } else if (genre == "hcp") {
    m.PHMin[joueur] = bornes->Min;
    m.PHMax[joueur] = bornes->Max;
  } else if (genre == "pcs") {
    m.PHLMin[joueur] = bornes->Min;
    m.PHLMax[joueur] = bornes->Max;
  } else if (genre == "aces") {
    m.AsMin[joueur] = bornes->Min;
    m.AsMax[joueur] = bornes->Max;
  } else {
    m.LeveesMin[joueur] = bornes->Min;
    m.LeveesMax[joueur] = bornes->Max;
  }
  return std::nullopt;
}

namespace {

// One line of a constraint file: "genre valeur", '#' starts a comment.
std::optional<std::string> AppliqueLigne(ModeleContraintes& modele, std::string_view ligne, int numero, Langue langue) {
  std::string_view texte = ligne;
  if (const auto diese = texte.find('#'); diese != std::string_view::npos) texte = texte.substr(0, diese);
  texte = Nettoie(texte);
  if (texte.empty()) return std::nullopt;
  const auto espace = texte.find_first_of(" \t");
  const auto genre = texte.substr(0, espace);
  const auto valeur = espace == std::string_view::npos ? std::string_view{} : texte.substr(espace + 1);
  if (auto erreur = AppliqueReglage(modele, genre, valeur, langue))
    return Remplit(RemplitLangue(langue).LigneContrainte, {std::to_string(numero), Cite(Nettoie(ligne)), *erreur});
  return std::nullopt;
}

}  // namespace

std::optional<std::string> AppliqueFichier(ModeleContraintes& modele, std::string_view contenu, Langue langue) {
  std::istringstream lignes{std::string(contenu)};
  std::string ligne;
  int numero = 0;
  while (std::getline(lignes, ligne))
    if (auto erreur = AppliqueLigne(modele, ligne, ++numero, langue)) return erreur;
  return std::nullopt;
}

std::optional<std::string> LitFichierContraintes(ModeleContraintes& modele, const std::string& chemin, Langue langue,
                                                 const std::atomic<bool>* annule) {
  LecteurLignes lecteur(chemin, annule);
  std::string ligne;
  while (lecteur.Suivante(ligne))
    if (auto erreur = AppliqueLigne(modele, ligne, lecteur.Numero(), langue)) return Cite(chemin) + ": " + *erreur;
  if (lecteur.Erreur()) return TexteErreurLecture(*lecteur.Erreur(), chemin, langue);
  return std::nullopt;
}

}  // namespace tirvalde
