// `tirvalde-cli solve`: reads deals, one per line or the boards of a PBN
// file, and prints the double-dummy tricks of the declaring side for the
// strains and declarers asked (with par and the opening leads on request),
// in the order of the input whatever the number of threads.  The deals are
// solved through the run control of a study: one deal per slice, taken in
// input order by the workers, Ctrl-C and the progress bar.
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commandes.h"
#include "cli/Sorties.h"
#include "cli/Terminal.h"
#include "cli/Valeurs.h"
#include "model/LectureLignes.h"
#include "model/NotationPbn.h"
#include "model/Saisies.h"
#include "model/Textes.h"
#include "results/AnalyseDonne.h"
#include "results/FichierPbn.h"
#include "run/PhaseResolution.h"
#include "solver/SolveurDM.h"

namespace tirvalde::cli {

namespace {

struct OptionsSolve {
  std::string Entree = "-";
  std::vector<std::string> Couleurs;
  std::vector<std::string> Declarants;
  int NbThreads = 0;
  std::string LangueTexte = "en";
  bool Entames = false, Par = false, Json = false;
  std::string Donneur = "N", Vul = "None", SortiePbn;
};

// One deal to solve, with the dealer and vulnerability of its par.
struct DonneASoudre {
  Tjeux Jeu;
  int Donneur = Nord;
  Vulnerabilite Vul = Vulnerabilite::Aucune;
  int Planche = -1;  // its board in the PBN file read, -1 for a line
  int Ligne = 0;     // where it was read: its line, or the line its board starts at
};

// The strains and declarers shown: the values of --strains and --declarers
// (all when absent); on a bad one, a message.
std::optional<std::string> LitDemandes(const OptionsSolve& o, const TableLangue& t, DemandeTable& table) {
  bool couleur[6] = {}, declarant[5] = {};
  for (const std::string& texte : o.Couleurs) {
    const int c = DenominationDeTexte(texte);
    if (c == 0) return Remplit(t.CouleurInconnue, {Cite(texte)});
    couleur[c] = true;
  }
  for (const std::string& texte : o.Declarants) {
    const int j = JoueurDeTexte(texte);
    if (j == 0) return Remplit(t.DeclarantInconnu, {Cite(texte)});
    declarant[j] = true;
  }
  table = 0;
  for (int c = 1; c <= 5; ++c)
    for (int j = 1; j <= 4; ++j)
      if ((couleur[c] || o.Couleurs.empty()) && (declarant[j] || o.Declarants.empty())) table |= BitTable(c, j);
  return std::nullopt;
}

// Every line of the input, numbered; false (with `statut` set) when reading
// must stop before solving anything.
bool LitEntree(const OptionsSolve& o, Langue langue, std::vector<std::pair<int, std::string>>& lignes, int& statut) {
  LecteurLignes lecteur(o.Entree, &DrapeauInterruption());
  std::string ligne;
  while (lecteur.Suivante(ligne)) lignes.emplace_back(lecteur.Numero(), ligne);
  if (const auto& erreur = lecteur.Erreur()) {
    std::cerr << "tirvalde-cli solve: " << TexteErreurLecture(*erreur, o.Entree, langue) << "\n";
    statut = erreur->Nature == ErreurLecture::Genre::Interrompue ? StatutArret : StatutEntree;
    // A line too long stops the reading there; what came before is solved,
    // unless a PBN file is to be written: it would lack every board after
    // that line.
    return erreur->Nature == ErreurLecture::Genre::LigneTropLongue && o.SortiePbn.empty();
  }
  return true;
}

void SignaleLigneFausse(const TableLangue& t, int numero, const std::string& texte, const std::string& message,
                        int& statut) {
  std::cerr << Remplit(t.LigneFausse, {std::to_string(numero), Cite(texte)}) << "\n  " << message << "\n";
  statut = StatutEntree;
}

// Writes every board read (those with a bad deal as they were), or one
// board per deal line, with its table and par; a file left unfinished is
// removed.
void EcritPbn(const OptionsSolve& o, Langue langue, bool entreePbn, TfichierPbn& pbn,
              const std::vector<DonneASoudre>& donnes, const std::vector<TanalyseDonne>& analyses, int& statut) {
  const TableLangue& t = RemplitLangue(langue);
  std::vector<TtableDM> tables;
  std::vector<std::optional<TparDM>> pars;
  if (entreePbn) {
    tables.resize(pbn.Planches.size());
    pars.resize(pbn.Planches.size());
  } else {
    pbn = TfichierPbn{};
  }
  for (size_t i = 0; i < donnes.size(); ++i) {
    size_t b = static_cast<size_t>(donnes[i].Planche);
    if (!entreePbn) {
      b = pbn.Planches.size();
      pbn.Planches.push_back(NouvellePlanche(static_cast<int>(b) + 1, donnes[i].Jeu, donnes[i].Donneur, donnes[i].Vul));
      tables.emplace_back();
      pars.emplace_back();
    }
    tables[b] = analyses[i].Table;
    if (analyses[i].AvecPar) pars[b] = analyses[i].Par;
  }
  const std::string n = std::to_string(donnes.size());
  EcritFichier(
      langue, o.SortiePbn, t.FichierNonEcrit, Remplit(t.DonnesResolues, {n, n}),
      [&](std::ostream& sortie) { tirvalde::EcritFichierPbn(sortie, pbn, tables, pars); }, statut);
}

void Execute(const OptionsSolve& o, int& statut) {
  const Langue langue = o.LangueTexte == "fr" ? Langue::Francais : Langue::Anglais;
  const TableLangue& t = RemplitLangue(langue);
  DemandeAnalyse montre;
  if (auto erreur = LitDemandes(o, t, montre.Table)) {
    std::cerr << "tirvalde-cli solve: " << *erreur << "\n";
    statut = StatutEntree;
    return;
  }
  const int donneur = JoueurDeTexte(o.Donneur);
  const auto vul = LitVulnerabilite(o.Vul);
  if (donneur == 0 || !vul || o.Vul == "-") {
    std::cerr << "tirvalde-cli solve: " << Remplit(t.DonneurVulInconnus, {Cite(o.Donneur), Cite(o.Vul)}) << "\n";
    statut = StatutEntree;
    return;
  }
  // What is shown, and what is solved: a PBN file written needs the whole
  // table and par of every deal.
  montre.Entames = o.Entames ? montre.Table : 0;
  montre.Par = o.Par;
  DemandeAnalyse resolue = montre;
  resolue.Par = o.Par || !o.SortiePbn.empty();

  std::vector<std::pair<int, std::string>> lignes;
  if (!LitEntree(o, langue, lignes, statut)) return;

  std::vector<DonneASoudre> donnes;
  TfichierPbn pbn;
  bool entreePbn = false;
  for (const auto& [numero, ligne] : lignes) {
    const auto debut = ligne.find_first_not_of(" \t");
    if (debut == std::string::npos) continue;
    entreePbn = ResemblePbn(ligne);
    break;
  }
  if (entreePbn) {
    std::ostringstream texte;
    for (const auto& [numero, ligne] : lignes) texte << ligne << '\n';
    std::istringstream flux(texte.str());
    pbn = LitFichierPbn(flux);
    for (size_t b = 0; b < pbn.Planches.size(); ++b) {
      if (!pbn.Planches[b].Tags) continue;  // comments between boards
      auto lu = LitPlanche(pbn.Planches[b]);
      if (auto* erreur = std::get_if<std::string>(&lu)) {
        const int numero = pbn.Planches[b].Ligne;
        SignaleLigneFausse(t, numero, pbn.Planches[b].Deal, *erreur, statut);
        continue;
      }
      const TdonnePlanche& p = std::get<TdonnePlanche>(lu);
      donnes.push_back(
          {p.Jeu, p.Donneur.value_or(donneur), p.Vul.value_or(*vul), static_cast<int>(b), pbn.Planches[b].Ligne});
    }
  } else {
    for (const auto& [numero, ligne] : lignes) {
      const auto debut = ligne.find_first_not_of(" \t");
      if (debut == std::string::npos || ligne[debut] == '#') continue;
      auto lu = LitDonnePbn(ligne);
      if (auto* erreur = std::get_if<std::string>(&lu)) {
        SignaleLigneFausse(t, numero, ligne, *erreur, statut);
        continue;
      }
      donnes.push_back({std::get<Tjeux>(lu), donneur, *vul, -1, numero});
    }
  }

  // Deals 1..n, one per slice, handed out in input order.
  const int n = static_cast<int>(donnes.size());
  std::vector<TanalyseDonne> analyses(donnes.size());
  std::vector<Tranche> tranches(n);
  for (int d = 1; d <= n; ++d) tranches[d - 1] = Tranche{d, d};
  const int nbThreads = o.NbThreads > 0 ? o.NbThreads : NbThreadsParDefaut();
  const BilanTravail bilan = ResoutTranches(
      tranches, nbThreads, OptionsSolveur{}, ControleTerminal(t.LibelleResolution), [&](TListeSDM& solveur, int d) {
        const DonneASoudre& donne = donnes[d - 1];
        DemandeAnalyse demande = resolue;
        demande.Donneur = donne.Donneur;
        demande.Vul = donne.Vul;
        if (!AnalyseDonne(solveur, donne.Jeu, demande, analyses[d - 1])) return EtatDonne::NonFaite;
        return AnalyseEntiere(demande, analyses[d - 1]) ? EtatDonne::Resolue : EtatDonne::HorsMemoire;
      });

  // Every deal solved, in input order; after an interruption, those solved.
  if (bilan.Fin != FinPhase::Terminee)
    if (TamponControle* tampon = TamponSortie()) tampon->IgnoreInterruption();
  // A deal given up at the solver's memory bound (or for want of memory
  // for a solver) is printed with what was found, said on stderr, and the
  // run ends with the status of one stopped early.
  bool abandons = false;
  for (int d = 1; d <= n && std::cout; ++d) {
    if (bilan.Etats[d] == EtatDonne::NonFaite) continue;
    if (bilan.Etats[d] == EtatDonne::HorsMemoire) {
      std::cerr << Remplit(t.LigneFausse, {std::to_string(donnes[d - 1].Ligne), DonneEnPbn(donnes[d - 1].Jeu, Sud)})
                << "\n  " << t.DonneAbandonnee << "\n";
      abandons = true;
    }
    if (o.Json)
      std::cout << LigneJson(donnes[d - 1].Jeu, montre, analyses[d - 1]) << '\n';
    else
      std::cout << LignesTexte(donnes[d - 1].Jeu, montre, analyses[d - 1]);
  }
  const bool sortie = SortieReussie(statut, langue);
  if (bilan.Fin != FinPhase::Terminee || !sortie) {
    if (statut == StatutEcriture) return;
    std::cerr << "tirvalde-cli solve: " << t.EtudeAnnulee << " "
              << Remplit(t.DonnesResolues, {std::to_string(bilan.DonnesFaites), std::to_string(n)}) << "\n";
    statut = StatutArret;
    return;
  }
  if (!o.SortiePbn.empty()) EcritPbn(o, langue, entreePbn, pbn, donnes, analyses, statut);
  if (abandons && statut == 0) statut = StatutArret;
}

}  // namespace

void AjouteCommandeSolve(CLI::App& app, int& statut, Langue langue) {
  auto o = std::make_shared<OptionsSolve>();
  CLI::App* commande =
      app.add_subcommand("solve", "Solve deals double dummy, one deal per line (PBN notation) or a PBN file");
  commande->add_option("--input", o->Entree, "File of deals or PBN file (default: standard input)")
      ->check(NonVide(langue));
  commande->add_option("--strains", o->Couleurs, "Strains among C,D,H,S,NT (default: all)")->delimiter(',');
  commande->add_option("--declarers", o->Declarants, "Declarers among S,W,N,E (default: all)")->delimiter(',');
  commande->add_option("--threads", o->NbThreads, "Solver threads (default: processors less two)")
      ->check(Nombre(1, MaxThreads, langue));
  commande->add_option("--lang", o->LangueTexte, "Language of the messages: en or fr")
      ->check(CLI::IsMember({"en", "fr"}));
  commande->add_flag("--leads", o->Entames, "The declaring side's tricks after each opening lead")
      ->disable_flag_override();
  commande->add_flag("--par", o->Par, "Par score and contracts (solves the whole table)")->disable_flag_override();
  commande->add_option("--dealer", o->Donneur, "Dealer for par: N, E, S or W (default N; a PBN board's own first)")
      ->check(NonVide(langue));
  commande->add_option("--vul", o->Vul, "Vulnerability for par: None, NS, EW or All (default None)")
      ->check(NonVide(langue));
  commande->add_flag("--json", o->Json, "One JSON object per deal and line")->disable_flag_override();
  commande->add_option("--pbn", o->SortiePbn, "Write every board with its table and par to this PBN file")
      ->check(NonVide(langue));
  commande->callback([o, &statut] { Execute(*o, statut); });
}

}  // namespace tirvalde::cli
