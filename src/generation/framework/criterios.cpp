/*
 * Supplies the criteria text of a layout file and passes it to an installed window function. The
 * editable path reads the text from TCE_AJUDA and stores the built-in one when the file has no
 * row; the yearly path takes only built-in texts and needs no database. Both draw on one set of
 * texts, parsed from the embedded JSON on first use and constant afterwards. The window function
 * is held in a separate static, so it must be installed before a display call can show anything.
 */
#include "generation/framework/criterios.h"

#include "generation/framework/errogeracao.h"
#include "generation/framework/textoajuda.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace criterios {

namespace {

// The compiled-in texts: "arquivos" (file -> lines), "tabelaAnual" (the yearly tables'
// files) and "anos" (year -> file -> lines, where a year worded a file otherwise).
struct TTextos
{
    QHash<QString, QStringList> arquivos;
    QStringList tabelaAnual;
    QHash<int, QHash<QString, QStringList>> anos;
};

// A value that is not an array gives an empty list; an element that is not a string becomes an
// empty line, so the later lines keep their positions.
QStringList linhas(const QJsonValue& v)
{
    QStringList l;
    for (const QJsonValue& x : v.toArray())
        l.append(x.toString());
    return l;
}

const TTextos& textos()
{
    // The lambda runs once, on the first call. If it throws, the static stays uninitialised and
    // the next call tries the load again.
    static const TTextos t = [] {
        TTextos r;
        QFile f(QStringLiteral(":/criterios/criterios.json"));
        if (!f.open(QIODevice::ReadOnly))
            throw ErroGeracao(QStringLiteral("Os textos dos critérios não estão no programa."));
        const QJsonObject raiz = QJsonDocument::fromJson(f.readAll()).object();
        const QJsonObject arquivos = raiz.value(QStringLiteral("arquivos")).toObject();
        for (auto it = arquivos.begin(); it != arquivos.end(); ++it)
            r.arquivos.insert(it.key(), linhas(it.value()));
        r.tabelaAnual = linhas(raiz.value(QStringLiteral("tabelaAnual")));
        const QJsonObject anos = raiz.value(QStringLiteral("anos")).toObject();
        for (auto it = anos.begin(); it != anos.end(); ++it) {
            const QJsonObject proprios = it.value().toObject();
            // The JSON key is text, so "2022" becomes the number 2022 that LinhasDoAno looks up.
            QHash<QString, QStringList>& ano = r.anos[it.key().toInt()];
            for (auto p = proprios.begin(); p != proprios.end(); ++p)
                ano.insert(p.key(), linhas(p.value()));
        }
        return r;
    }();
    return t;
}

const QString kSocioAntigo = QStringLiteral("- Certifique de sócio registrado no cadastro do fornecedor;");

// Shared by the read and the delete so that both address the same rows. COALESCE makes a NULL type
// count as empty, and the INSERT in PrepararTexto writes the same 'MT' and '' so that its row is
// found again.
const QString kChave = QStringLiteral("UF = 'MT' AND COALESCE(TIPO, '') = '' AND ARQUIVO = ?");

// The stored text of a file's row; nullopt without a row (a NULL text reads as empty).
std::optional<QString> lerLinha(IBaseGeracao& base, const QString& arquivo)
{
    const TResultadoConsulta r
        = base.Consultar(QStringLiteral("SELECT FIRST 1 AJUDA FROM TCE_AJUDA WHERE ") + kChave, {arquivo});
    if (r.linhas.isEmpty())
        return std::nullopt;
    return TextoDoValor(r.linhas.first().value(0));
}

void apagarLinha(IBaseGeracao& base, const QString& arquivo)
{
    base.Executar(QStringLiteral("DELETE FROM TCE_AJUDA WHERE ") + kChave, {arquivo});
}

// The texts an earlier version stored that must give way to the current built-in ones.
void limparAntigos(IBaseGeracao& base, const QString& arquivo)
{
    static const QStringList alvos{QStringLiteral("CADASTRO_GERAL_SOCIO.XML"), QStringLiteral("LDO.XML"),
                                   QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.XML")};
    // Asking for one of the three files cleans all three: a request for LDO.XML also removes a
    // stale CADASTRO_GERAL_SOCIO.XML row. Other files cost no query here.
    if (!alvos.contains(arquivo))
        return;
    const std::optional<QString> socio = lerLinha(base, alvos.at(0));
    // Only an exact match is deleted, so a text the user has changed in any way is kept.
    if (socio && *socio == kSocioAntigo)
        apagarLinha(base, alvos.at(0));
    for (const QString& curto : {alvos.at(1), alvos.at(2)}) {
        const std::optional<QString> t = lerLinha(base, curto);
        if (t && t->size() < 3)
            apagarLinha(base, curto);
    }
}

QString comQuebrasSimples(QString t)
{
    // The pairs must go first: replacing lone "\r" first would turn "a\r\nb" into "a\n\nb", with
    // an extra empty line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

MostrarJanelaFn& janelaInstalada()
{
    static MostrarJanelaFn f;
    return f;
}

} // namespace

QStringList ArquivosComTexto()
{
    QStringList l = textos().arquivos.keys();
    // QHash returns its keys in no defined order.
    l.sort();
    return l;
}

QStringList LinhasPadrao(const QString& arquivo)
{
    return textos().arquivos.value(arquivo);
}

QStringList ArquivosDaTabelaAnual()
{
    return textos().tabelaAnual;
}

QStringList LinhasDoAno(int ano, const QString& arquivo)
{
    const TTextos& t = textos();
    // Checked first because a file may have a built-in text without belonging to the yearly table.
    if (!t.tabelaAnual.contains(arquivo))
        return {};
    const auto proprio = t.anos.value(ano).constFind(arquivo);
    if (proprio != t.anos.value(ano).constEnd())
        return *proprio;
    return t.arquivos.value(arquivo);
}

QString PrepararTexto(IBaseGeracao& base, const QString& arquivo, const QDate& hoje)
{
    // Must precede the read: a stale row deleted here counts as absent below, so the built-in text
    // replaces it in this same call.
    limparAntigos(base, arquivo);
    QString texto;
    if (const std::optional<QString> guardado = lerLinha(base, arquivo)) {
        texto = comQuebrasSimples(*guardado);
    } else {
        texto = LinhasPadrao(arquivo).join(u'\n');
        // A blank built-in text is not inserted, and the delete below then finds no row of this
        // file to remove.
        if (!texto.trimmed().isEmpty())
            base.Executar(QStringLiteral("INSERT INTO TCE_AJUDA (UF, TIPO, ARQUIVO, AJUDA, DTALTERACAO) "
                                         "VALUES ('MT', '', ?, ?, ?)"),
                          {arquivo, TextoAjudaParaGravar(texto), hoje});
    }
    // a blank stored text does not stay: the next display seeds the built-in one
    if (texto.left(2000).trimmed().isEmpty())
        apagarLinha(base, arquivo);
    return texto;
}

void InstalarJanela(MostrarJanelaFn mostrar)
{
    janelaInstalada() = std::move(mostrar);
}

void MostrarJanela(const TJanela& janela)
{
    // An empty std::function tests false; calling it would throw std::bad_function_call.
    if (janelaInstalada())
        janelaInstalada()(janela);
}

QString Titulo(const QString& arquivo)
{
    return QStringLiteral("Critérios para ") + arquivo;
}

void Demonstrar(IBaseGeracao& base, const QString& arquivo, const QDate& hoje)
{
    TJanela j;
    j.titulo = Titulo(arquivo);
    // Runs before the window opens, so a database error leaves this function with nothing shown.
    j.texto = PrepararTexto(base, arquivo, hoje);
    j.opcao = arquivo;
    // Only the address is passed, with no ownership; the base must live for as long as the window
    // may write through it.
    j.base = &base;
    MostrarJanela(j);
}

void DemonstrarDoAno(int ano, const QString& arquivo)
{
    TJanela j;
    j.titulo = Titulo(arquivo);
    j.texto = LinhasDoAno(ano, arquivo).join(u'\n');
    // With no row to rewrite, opcao stays empty and base stays null.
    j.somenteLeitura = true;
    MostrarJanela(j);
}

} // namespace criterios
