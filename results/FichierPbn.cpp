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

// A tag "[Name "value"]" whose '[' is at `i` (spaces allowed around the
// parts; a quote or a backslash escaped by a backslash in the value); `fin`
// is where it ends (after its ']').
bool LitTag(std::string_view ligne, std::string& nom, std::string& valeur, size_t i, size_t& fin) {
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
  if (i >= ligne.size()) return false;
  fin = ++i;
  while (i < ligne.size() && std::isspace(static_cast<unsigned char>(ligne[i]))) ++i;
  if (i < ligne.size() && ligne[i] == ']') fin = i + 1;
  return true;
}

bool TagAnalyse(const std::string& nom) {
  return nom == "DoubleDummyTricks" || nom == "OptimumScore" || nom == "ParContract" || nom == "OptimumResultTable";
}

// A tag found on a line, with the place it takes.
struct TagLigne {
  std::string Nom, Valeur;
  size_t Debut = 0, Fin = 0;
};

// The tags of one line, following its comments: `commentaire` says on entry
// whether a brace comment opened on an earlier line is still open, and on
// exit whether one is left open.  A ';' outside comments ends the line;
// braces and ';' inside a tag's quoted value are text.  A line starting
// with '%' is an escaped line: no tag, no comment.
std::vector<TagLigne> TagsDeLigne(std::string_view ligne, bool& commentaire) {
  std::vector<TagLigne> tags;
  if (!commentaire && !ligne.empty() && ligne[0] == '%') return tags;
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
      break;
    } else if (c == '"') {
      chaine = true;
    } else if (c == '{') {
      commentaire = true;
    } else if (c == '[') {
      TagLigne tag;
      if (LitTag(ligne, tag.Nom, tag.Valeur, i, tag.Fin)) {
        tag.Debut = i;
        i = tag.Fin - 1;
        tags.push_back(std::move(tag));
      }
    }
  }
  return tags;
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
  std::string ligne;
  TplanchePbn courante;
  int vus = 0;                           // the board's Deal, Dealer and Vulnerable tags met (bits 1, 2, 4)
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
    if (courante.Lignes.empty()) {
      courante.Ligne = numero;
      vus = 0;
    }
    courante.Lignes.push_back(ligne);
    for (const TagLigne& tag : TagsDeLigne(ligne, commentaire)) {
      courante.Tags = true;
      // A tag given again in a board is ignored, as the format says.
      auto lit = [&](int bit, std::string& champ, const std::string& precedent) {
        if (vus & bit) return;
        vus |= bit;
        champ = tag.Valeur == "#" ? precedent : tag.Valeur;
      };
      if (tag.Nom == "Deal") lit(1, courante.Deal, deal);
      if (tag.Nom == "Dealer") lit(2, courante.Dealer, dealer);
      if (tag.Nom == "Vulnerable") lit(4, courante.Vulnerable, vulnerable);
    }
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
  // An empty value or "?" (unknown) leaves the caller's.
  if (!planche.Dealer.empty() && planche.Dealer != "?") {
    const int j = planche.Dealer.size() == 1 ? JoueurDeLettre(planche.Dealer[0]) : 0;
    if (j == 0 || planche.Dealer == "O" || planche.Dealer == "o") return "bad Dealer \"" + planche.Dealer + "\"";
    d.Donneur = j;
  }
  if (!planche.Vulnerable.empty() && planche.Vulnerable != "?") {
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
  // Boards made from deal lines carry only four tags: import format.
  if (fichier.Entete.empty())
    sortie << "% PBN 2.1\r\n";
  else
    for (const std::string& l : fichier.Entete) sortie << l << "\r\n";
  for (size_t i = 0; i < fichier.Planches.size(); ++i) {
    const TplanchePbn& planche = fichier.Planches[i];
    const bool analyse = i < pars.size() && pars[i] && i < tables.size() && tables[i].Complete();
    sortie << "\r\n";
    // The board's own lines, less the analysis tags (and the old table's
    // lines, not the comments among them) when a new analysis replaces them;
    // what else stands on a line with such a tag (another tag, a comment)
    // stays.
    bool section = false, commentaire = false;
    for (const std::string& l : planche.Lignes) {
      const bool dansCommentaire = commentaire;
      const std::vector<TagLigne> tags = TagsDeLigne(l, commentaire);
      if (tags.empty()) {
        if (!(section && !LigneCommentaire(l, dansCommentaire))) sortie << l << "\r\n";
        continue;
      }
      section = analyse && tags.back().Nom == "OptimumResultTable";
      std::string reste;
      size_t debut = 0;
      for (const TagLigne& tag : tags)
        if (analyse && TagAnalyse(tag.Nom)) {
          reste.append(l, debut, tag.Debut - debut);
          debut = tag.Fin;
        }
      if (debut == 0) {
        sortie << l << "\r\n";
        continue;
      }
      reste.append(l, debut);
      if (!Blanche(reste)) sortie << reste << "\r\n";
    }
    if (!analyse) continue;
    const TtableDM& t = tables[i];
    // In the alphabetical order of the format's supplemental tags.
    Tag(sortie, "DoubleDummyTricks", TexteDoubleDummyTricks(t));
    EcritOptimumResultTable(sortie, t);
    Tag(sortie, "OptimumScore", TexteOptimumScore(*pars[i]));
    Tag(sortie, "ParContract", TexteParContract(*pars[i]));
  }
}

void EcritOptimumResultTable(std::ostream& sortie, const TtableDM& table) {
  Tag(sortie, "OptimumResultTable", "Declarer;Denomination\\2R;Result\\2R");
  for (int j : OrdreDeclarants)
    for (int d : OrdreDenominations)
      sortie << NomsJoueurs[j] << ' ' << NomsDenominations[d] << ' ' << int(table(d, j)) << "\r\n";
}

}  // namespace tirvalde
