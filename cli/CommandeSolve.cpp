// `tirvalde-cli solve`: reads deals, one per line, and prints the
// double-dummy tricks of the declaring side for the strains and declarers
// asked, in the order of the input whatever the number of threads.  The deals
// are solved through the run control of a study: one deal per slice, taken in
// input order by the workers, Ctrl-C and the progress bar.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/Commandes.h"
#include "cli/Terminal.h"
#include "cli/Valeurs.h"
#include "model/LectureDonnes.h"
#include "model/NotationPbn.h"
#include "model/Saisies.h"
#include "model/Textes.h"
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
};

// What is asked of every deal: the strains 1..5 and declarers 1..4 wanted,
// in the order C D H S NT and S W N E.
struct Demandes {
  std::vector<int> Couleurs, Declarants;
  size_t ParDonne() const { return Couleurs.size() * Declarants.size(); }
};

// The values of --strains and --declarers; on a bad one, a message.
std::optional<std::string> LitDemandes(const OptionsSolve& o, const TableLangue& t, Demandes& demandes) {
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
  for (int c = 1; c <= 5; ++c)
    if (couleur[c] || o.Couleurs.empty()) demandes.Couleurs.push_back(c);
  for (int j = 1; j <= 4; ++j)
    if (declarant[j] || o.Declarants.empty()) demandes.Declarants.push_back(j);
  return std::nullopt;
}

void Execute(const OptionsSolve& o, int& statut) {
  const Langue langue = o.LangueTexte == "fr" ? Langue::Francais : Langue::Anglais;
  const TableLangue& t = RemplitLangue(langue);
  Demandes demandes;
  if (auto erreur = LitDemandes(o, t, demandes)) {
    std::cerr << "tirvalde-cli solve: " << *erreur << "\n";
    statut = StatutEntree;
    return;
  }

  ReglagesLectureDonnes lecture;
  lecture.Annule = &DrapeauInterruption();
  const FichierDonnes fichier = LitFichierDonnes(o.Entree, lecture);
  for (const LigneFausse& fausse : fichier.LignesFausses) {
    std::cerr << Remplit(t.LigneFausse, {std::to_string(fausse.Ligne), Cite(fausse.Texte)}) << "\n  " << fausse.Message
              << "\n";
    statut = StatutEntree;
  }
  if (fichier.Erreur) {
    std::cerr << "tirvalde-cli solve: " << TexteErreurLecture(*fichier.Erreur, o.Entree, langue) << "\n";
    statut = fichier.Erreur->Nature == ErreurLecture::Genre::Interrompue ? StatutArret : StatutEntree;
    if (fichier.Erreur->Nature != ErreurLecture::Genre::LigneTropLongue) return;
  }

  // Deals 1..n, one per slice, handed out in input order.
  const int n = static_cast<int>(fichier.Donnes.size());
  const size_t parDonne = demandes.ParDonne();
  std::vector<int> resultats(static_cast<size_t>(n + 1) * parDonne, -1);
  std::vector<Tranche> tranches(n);
  for (int d = 1; d <= n; ++d) tranches[d - 1] = Tranche{d, d};
  const int nbThreads = o.NbThreads > 0 ? o.NbThreads : NbThreadsParDefaut();
  const BilanTravail bilan = ResoutTranches(
      tranches, nbThreads, OptionsSolveur{}, ControleTerminal(t.LibelleResolution), [&](TListeSDM& solveur, int d) {
        size_t k = d * parDonne;
        for (int c : demandes.Couleurs)
          for (int j : demandes.Declarants) {
            TfutursPlis futur;
            if (!solveur.SolveDonne(DonneDM(fichier.Donnes[d - 1].Jeu, c, Suivant[j]), futur))
              return EtatDonne::NonFaite;
            resultats[k++] = futur.Plis[0] < 0 ? -1 : 13 - futur.Plis[0];
          }
        return EtatDonne::Resolue;
      });

  // Every deal solved, in input order; after an interruption, those solved.
  if (bilan.Fin != FinPhase::Terminee)
    if (TamponControle* tampon = TamponSortie()) tampon->IgnoreInterruption();
  for (int d = 1; d <= n && std::cout; ++d) {
    if (bilan.Etats[d] == EtatDonne::NonFaite) continue;
    std::cout << DonneEnPbn(fichier.Donnes[d - 1].Jeu, Sud);
    for (size_t k = 0; k < parDonne; ++k) std::cout << ' ' << resultats[d * parDonne + k];
    std::cout << '\n';
  }
  const bool sortie = SortieReussie(statut, langue);
  if (bilan.Fin != FinPhase::Terminee || !sortie) {
    if (statut == StatutEcriture) return;
    std::cerr << "tirvalde-cli solve: " << t.EtudeAnnulee << " "
              << Remplit(t.DonnesResolues, {std::to_string(bilan.DonnesFaites), std::to_string(n)}) << "\n";
    statut = StatutArret;
  }
}

}  // namespace

void AjouteCommandeSolve(CLI::App& app, int& statut, Langue langue) {
  auto o = std::make_shared<OptionsSolve>();
  CLI::App* commande = app.add_subcommand("solve", "Solve deals double dummy, one deal per line (PBN notation)");
  commande->add_option("--input", o->Entree, "File of deals (default: standard input)")->check(NonVide(langue));
  commande->add_option("--strains", o->Couleurs, "Strains among C,D,H,S,NT (default: all)")->delimiter(',');
  commande->add_option("--declarers", o->Declarants, "Declarers among S,W,N,E (default: all)")->delimiter(',');
  commande->add_option("--threads", o->NbThreads, "Solver threads (default: processors less two)")
      ->check(Nombre(1, MaxThreads, langue));
  commande->add_option("--lang", o->LangueTexte, "Language of the messages: en or fr")
      ->check(CLI::IsMember({"en", "fr"}));
  commande->callback([o, &statut] { Execute(*o, statut); });
}

}  // namespace tirvalde::cli
