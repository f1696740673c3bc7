#include "Common/MenuCatalog.h"

#include "Common/Texts.h"

#include <wx/arrstr.h>
#include <wx/translation.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr const char* kDomain = "qyx-menu";
constexpr const char* kCatalogLanguage = "qyx";

/// The English column is the message id; gettext wants the rows sorted by it.
constexpr auto kMessages = std::to_array<std::array<std::string_view, kLanguageCount>>({
    {"&Help", "P&omoc", "A&yuda", "&Aide", "&Hilfe", "&Guida", "ヘルプ"},
    {"&Window", "&Okna", "&Ventanas", "&Fenêtres", "&Fenster", "Fi&nestre", "ウィンドウ"},
    {"Close", "Zamknij", "Cerrar", "Fermer", "Schließen", "Chiudi", "閉じる"},
    {"Close all windows on desktop", "Zamknij wszystkie okna na pulpicie", "Cerrar todas las ventanas del escritorio",
     "Fermer toutes les fenêtres du bureau", "Alle Fenster des Desktops schließen",
     "Chiudi tutte le finestre del desktop", "デスクトップのウィンドウをすべて閉じる"},
    {"Collapse all", "Zwiń wszystko", "Contraer todo", "Tout réduire", "Alle zuklappen", "Comprimi tutto",
     "すべて折りたたむ"},
    {"Collapse subitems", "Zwiń elementy podrzędne", "Contraer subelementos", "Réduire les sous-éléments",
     "Unterelemente zuklappen", "Comprimi sottoelementi", "下位項目を折りたたむ"},
    {"Configure 3D Tables", "Konfiguruj tabele 3D", "Configurar tablas 3D", "Configurer les tables 3D",
     "3D-Kennfelder konfigurieren", "Configura tabelle 3D", "3Dテーブルの設定"},
    {"Connected", "Połączono", "Conectado", "Connecté", "Verbunden", "Connesso", "接続済み"},
    {"Connecting...", "Łączenie...", "Conectando...", "Connexion...", "Verbinde...", "Connessione...", "接続中..."},
    {"Disconnected", "Rozłączono", "Desconectado", "Déconnecté", "Getrennt", "Disconnesso", "未接続"},
    {"Done.", "Gotowe.", "Completado.", "Terminé.", "Abgeschlossen.", "Completato.", "完了しました。"},
    {"Help", "Pomoc", "Ayuda", "Aide", "Hilfe", "Guida", "ヘルプ"},
    {"Live data", "Dane na żywo", "Datos en vivo", "Données en direct", "Live-Daten", "Dati in tempo reale",
     "ライブデータ"},
    {"Log condition met", "Warunek logowania spełniony", "Condición de registro cumplida",
     "Condition d'enregistrement remplie", "Log-Bedingung erfüllt", "Condizione di registrazione soddisfatta",
     "ログ条件成立"},
    {"Log condition not met", "Warunek logowania niespełniony", "Condición de registro no cumplida",
     "Condition d'enregistrement non remplie", "Log-Bedingung nicht erfüllt",
     "Condizione di registrazione non soddisfatta", "ログ条件不成立"},
    {"Logging only", "Tylko logowanie", "Solo registro", "Enregistrement seul", "Nur Aufzeichnung",
     "Solo registrazione", "ログのみ"},
    {"No new live data", "Brak nowych danych na żywo", "No hay datos en vivo nuevos",
     "Pas de nouvelles données en direct", "Keine neuen Live-Daten", "Nessun nuovo dato in tempo reale",
     "新しいライブデータなし"},
    {"Open all windows on desktop", "Otwórz wszystkie okna na pulpicie", "Abrir todas las ventanas en el escritorio",
     "Ouvrir toutes les fenêtres sur le bureau", "Alle Fenster auf dem Desktop öffnen",
     "Apri tutte le finestre sul desktop", "すべてのウィンドウをデスクトップに開く"},
    {"Plug the ECU in again to connect", "Podłącz ECU ponownie, aby połączyć", "Vuelva a enchufar la ECU para conectar",
     "Rebranchez l'ECU pour vous connecter", "Steuergerät erneut anstecken, um zu verbinden",
     "Ricollega la ECU per connetterti", "接続するにはECUを差し直してください"},
    {"Save &project", "Zapisz &projekt", "Guardar &proyecto", "Enregistrer le &projet", "&Projekt speichern",
     "Salva &progetto", "プロジェクトを保存(&P)"},
    {"Saving the log %d %%", "Zapisywanie logu %d %%", "Guardando el registro %d %%", "Enregistrement du journal %d %%",
     "Log wird gespeichert %d %%", "Salvataggio del log %d %%", "ログを保存中 %d %%"},
    {"Search", "Szukaj", "Buscar", "Rechercher", "Suchen", "Cerca", "検索"},
    {"Show history lines", "Pokaż linie historii", "Mostrar líneas de historial", "Afficher les lignes d'historique",
     "Verlaufslinien anzeigen", "Mostra linee della cronologia", "履歴線を表示"},
    {"old values", "stare wartości", "valores antiguos", "anciennes valeurs", "alte Werte", "valori vecchi", "古い値"},
});
static_assert(std::ranges::is_sorted(kMessages, {}, [](const auto& message) { return message[kLanguageEnglish]; }));

/// One language's messages as a gettext ".mo" image: a header, two tables of (length, offset), the texts.
std::string buildCatalog(int language)
{
    constexpr std::size_t kMagic = 0x950412de;
    constexpr std::size_t kHeaderSize = 28;
    constexpr std::size_t kCount = kMessages.size() + 1;
    constexpr std::size_t kTableSize = kCount * 8;
    constexpr std::size_t kTextsStart = kHeaderSize + 2 * kTableSize;

    std::string index;
    std::string texts;
    const auto putWords = [&](std::initializer_list<std::size_t> words) {
        for (const std::size_t word : words)
            for (int shift = 0; shift < 32; shift += 8)
                index += static_cast<char>(word >> shift);
    };
    const auto putText = [&](std::string_view text) {
        putWords({text.size(), kTextsStart + texts.size()});
        texts.append(text) += '\0';
    };

    putWords({kMagic, 0, kCount, kHeaderSize, kHeaderSize + kTableSize, 0, kTextsStart});
    putText("");
    for (const auto& message : kMessages)
        putText(message[kLanguageEnglish]);
    putText("Content-Type: text/plain; charset=UTF-8\n");
    for (const auto& message : kMessages)
        putText(message[language]);
    return index + texts;
}

class MenuCatalogLoader : public wxTranslationsLoader {
public:
    explicit MenuCatalogLoader(int language) : m_catalog(buildCatalog(language)) {}

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override
    {
        if (domain != kDomain)
            return nullptr;
        return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateNonOwned(m_catalog.data(), m_catalog.size()),
                                            domain);
    }

    wxArrayString GetAvailableTranslations(const wxString&) const override
    {
        wxArrayString languages;
        languages.Add(kCatalogLanguage);
        return languages;
    }

private:
    std::string m_catalog;
};

int g_installedLanguage = -1;

} // namespace

void installMenuCatalog(int language)
{
    if (language == g_installedLanguage && wxTranslations::Get())
        return;
    // The toolkit owns both objects.
    auto* translations = new wxTranslations;
    translations->SetLanguage(kCatalogLanguage);
    translations->SetLoader(new MenuCatalogLoader(language));
    translations->AddCatalog(kDomain, wxLANGUAGE_ENGLISH_US);
    wxTranslations::Set(translations);
    g_installedLanguage = language;
}
