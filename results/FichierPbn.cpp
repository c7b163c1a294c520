#include "results/FichierPbn.h"

#include <cctype>

#include "model/NotationPbn.h"

namespace tirvalde {

namespace {

// The order of the analysis tags: declarers N S E W, strains NT S H D C.
constexpr int OrdreDeclarants[4] = {Nord, Sud, Est, Ouest};
constexpr int OrdreDenominations[5] = {SansAtout, Pique, Coeur, Carreau, Trefle};

bool Blanche(std::string_view ligne) {
  for (char c : ligne)
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  return true;
}

// A tag line "[Name "value"]" (spaces allowed around the parts; a quote or
// a backslash escaped by a backslash in the value).
bool LitTag(std::string_view ligne, std::string& nom, std::string& valeur) {
  size_t i = 0;
  while (i < ligne.size() && std::isspace(static_cast<unsigned char>(ligne[i]))) ++i;
  if (i >= ligne.size() || ligne[i] != '[') return false;
  ++i;
  while (i < ligne.size() && std::isspace(static_cast<unsigned char>(ligne[i]))) ++i;
  const size_t debutNom = i;
  while (i < ligne.size() && (std::isalnum(static_cast<unsigned char>(ligne[i])) || ligne[i] == '_')) ++i;
  nom.assign(ligne.substr(debutNom, i - debutNom));
  while (i < ligne.size() && std::isspace(static_cast<unsigned char>(ligne[i]))) ++i;
  valeur.clear();
  if (nom.empty() || i >= ligne.size() || ligne[i] != '"') return false;
  for (++i; i < ligne.size() && ligne[i] != '"'; ++i) {
    if (ligne[i] == '\\' && i + 1 < ligne.size()) ++i;
    valeur += ligne[i];
  }
  return i < ligne.size();
}

bool TagAnalyse(const std::string& nom) {
  return nom == "DoubleDummyTricks" || nom == "OptimumScore" || nom == "ParContract" || nom == "OptimumResultTable";
}

// Follows the comments of one line: `commentaire` says on entry whether a
// brace comment opened on an earlier line is still open, and on exit whether
// one is left open.  A ';' outside comments ends the line; braces and ';'
// inside a tag's quoted value are text.
void SuitCommentaires(std::string_view ligne, bool& commentaire) {
  bool chaine = false;
  for (size_t i = 0; i < ligne.size(); ++i) {
    const char c = ligne[i];
    if (commentaire) {
      if (c == '}') commentaire = false;
    } else if (chaine) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        chaine = false;
    } else if (c == ';') {
      return;
    } else if (c == '"') {
      chaine = true;
    } else if (c == '{') {
      commentaire = true;
    }
  }
}

// A line that is only a comment (or the rest of one left open).
bool LigneCommentaire(std::string_view ligne, bool commentaire) {
  if (commentaire) return true;
  const size_t i = ligne.find_first_not_of(" \t");
  return i != std::string_view::npos && (ligne[i] == '{' || ligne[i] == ';' || ligne[i] == '%');
}

void Tag(std::ostream& sortie, const char* nom, const std::string& valeur) {
  sortie << '[' << nom << " \"" << valeur << "\"]\r\n";
}

}  // namespace

bool ResemblePbn(std::string_view debut) {
  size_t i = 0;
  while (i < debut.size() && std::isspace(static_cast<unsigned char>(debut[i]))) ++i;
  return i < debut.size() && (debut[i] == '%' || debut[i] == '[' || debut[i] == '{' || debut[i] == ';');
}

TfichierPbn LitFichierPbn(std::istream& entree) {
  TfichierPbn fichier;
  std::string ligne, nom, valeur;
  TplanchePbn courante;
  std::string deal, dealer, vulnerable;  // the last values, for "#"
  bool commentaire = false;              // inside a { } comment spanning lines
  auto ferme = [&] {
    if (courante.Lignes.empty()) return;
    if (courante.Tags) deal = courante.Deal, dealer = courante.Dealer, vulnerable = courante.Vulnerable;
    fichier.Planches.push_back(std::move(courante));
    courante = TplanchePbn{};
  };
  for (int numero = 1; std::getline(entree, ligne); ++numero) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (!commentaire && Blanche(ligne)) {
      ferme();
      continue;
    }
    // Comment lines before the first tag belong to the header.
    if (courante.Lignes.empty() && fichier.Planches.empty() && !commentaire && ligne[0] == '%') {
      fichier.Entete.push_back(ligne);
      continue;
    }
    if (courante.Lignes.empty()) courante.Ligne = numero;
    courante.Lignes.push_back(ligne);
    if (!commentaire && LitTag(ligne, nom, valeur)) {
      courante.Tags = true;
      auto lit = [&](std::string& champ, const std::string& precedent) { champ = valeur == "#" ? precedent : valeur; };
      if (nom == "Deal") lit(courante.Deal, deal);
      if (nom == "Dealer") lit(courante.Dealer, dealer);
      if (nom == "Vulnerable") lit(courante.Vulnerable, vulnerable);
    }
    SuitCommentaires(ligne, commentaire);
  }
  ferme();
  return fichier;
}

std::variant<TdonnePlanche, std::string> LitPlanche(const TplanchePbn& planche) {
  if (planche.Deal.empty()) return std::string("a board without a Deal tag");
  auto lu = LitDonnePbn(planche.Deal);
  if (auto* erreur = std::get_if<std::string>(&lu)) return *erreur;
  TdonnePlanche d;
  d.Jeu = std::get<Tjeux>(lu);
  if (!planche.Dealer.empty()) {
    const int j = planche.Dealer.size() == 1 ? JoueurDeLettre(planche.Dealer[0]) : 0;
    if (j == 0 || planche.Dealer == "O" || planche.Dealer == "o") return "bad Dealer \"" + planche.Dealer + "\"";
    d.Donneur = j;
  }
  if (!planche.Vulnerable.empty()) {
    d.Vul = LitVulnerabilite(planche.Vulnerable);
    if (!d.Vul) return "bad Vulnerable \"" + planche.Vulnerable + "\"";
  }
  return d;
}

TplanchePbn NouvellePlanche(int numero, const Tjeux& jeu, int donneur, Vulnerabilite vul) {
  TplanchePbn p;
  p.Deal = DonneEnPbn(jeu, donneur);
  p.Dealer = NomsJoueurs[donneur];
  p.Vulnerable = TexteVulnerabilite(vul);
  p.Lignes = {"[Board \"" + std::to_string(numero) + "\"]", "[Dealer \"" + p.Dealer + "\"]",
              "[Vulnerable \"" + p.Vulnerable + "\"]", "[Deal \"" + p.Deal + "\"]"};
  return p;
}

std::string TexteDoubleDummyTricks(const TtableDM& table) {
  std::string s;
  for (int j : OrdreDeclarants)
    for (int d : OrdreDenominations) s += "0123456789abcd"[table(d, j)];
  return s;
}

std::string TexteOptimumScore(const TparDM& par) { return "NS " + std::to_string(par.Score); }

std::string TexteParContract(const TparDM& par) {
  if (par.Contrats.empty()) return "Pass";
  std::string s;
  for (size_t i = 0; i < par.Contrats.size(); ++i) s += (i ? ", " : "") + TexteContrat(par.Contrats[i]);
  return s;
}

void EcritFichierPbn(std::ostream& sortie, const TfichierPbn& fichier, const std::vector<TtableDM>& tables,
                     const std::vector<std::optional<TparDM>>& pars) {
  if (fichier.Entete.empty())
    sortie << "% PBN 2.1\r\n% EXPORT\r\n";
  else
    for (const std::string& l : fichier.Entete) sortie << l << "\r\n";
  std::string nom, valeur;
  for (size_t i = 0; i < fichier.Planches.size(); ++i) {
    const TplanchePbn& planche = fichier.Planches[i];
    const bool analyse = i < pars.size() && pars[i] && i < tables.size() && tables[i].Complete();
    sortie << "\r\n";
    // The board's own lines, less the analysis tags (and the old table's
    // lines, not the comments among them) when a new analysis replaces them.
    bool saute = false, section = false, commentaire = false;
    for (const std::string& l : planche.Lignes) {
      if (!commentaire && LitTag(l, nom, valeur)) {
        saute = analyse && TagAnalyse(nom);
        section = saute && nom == "OptimumResultTable";
      } else {
        saute = section && !LigneCommentaire(l, commentaire);
      }
      if (!saute) sortie << l << "\r\n";
      SuitCommentaires(l, commentaire);
    }
    if (!analyse) continue;
    const TtableDM& t = tables[i];
    Tag(sortie, "DoubleDummyTricks", TexteDoubleDummyTricks(t));
    Tag(sortie, "OptimumScore", TexteOptimumScore(*pars[i]));
    Tag(sortie, "ParContract", TexteParContract(*pars[i]));
    Tag(sortie, "OptimumResultTable", "Declarer;Denomination\\2R;Result\\2R");
    for (int j : OrdreDeclarants)
      for (int d : OrdreDenominations)
        sortie << NomsJoueurs[j] << ' ' << NomsDenominations[d] << ' ' << int(t(d, j)) << "\r\n";
  }
}

}  // namespace tirvalde
