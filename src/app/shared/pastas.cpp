#include "app/shared/pastas.h"

#include "app/shared/funcoes.h"
#include "app/shared/ini.h"
#include "app/shared/ini_programa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <optional>

namespace orvek::pastas {

namespace {

QString comSeparador(QString pasta, const QString& sep)
{
    if (!pasta.isEmpty() && !pasta.endsWith(sep))
        pasta += sep;
    return pasta;
}

Ambiente ambienteDoProcesso()
{
    Ambiente a;
#ifdef Q_OS_WIN
    a.separadorEstacao = QStringLiteral("\\");
#else
    a.separadorEstacao = QStringLiteral("/");
#endif
    if (QCoreApplication::instance()) {
        a.pastaExecutavel = comSeparador(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()), a.separadorEstacao);
        a.arquivoExecutavel = QCoreApplication::applicationFilePath();
    }
    a.variavel = [](const QString& nome) { return qEnvironmentVariable(nome.toLocal8Bit().constData()); };
    a.dominioFabricante = [] { return ini::configuracaoPrograma().dominioFabricante; };
    return a;
}

std::optional<Ambiente>& ambienteDefinido()
{
    static std::optional<Ambiente> a;
    return a;
}

std::function<void()>& instalaTratamento()
{
    static std::function<void()> f;
    return f;
}

QString trimmed(const QString& s)
{
    return s.trimmed();
}

bool criaPasta(const QString& pasta)
{
    return QDir(pasta).exists() || QDir().mkpath(pasta);
}

QString criada(const QString& pasta)
{
    if (!criaPasta(pasta))
        throw ErroDiretorio(QStringLiteral("Não é possível criar o diretório: ") + pasta);
    return pasta;
}

int comoInteiro(const QString& texto)
{
    bool ok = false;
    const int v = texto.toInt(&ok, 10);
    if (!ok)
        throw ::ErroConversao(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return v;
}

// The keys of [ZEVA] the codes are built from, with their defaults applied.
struct Chaves
{
    QString ano, servidor, soServidor, base, dir;
    QString servidorTabdef, baseTabdef, dirTabdef;
    QString servidorFotos, baseFotos, dirFotos;
};

Chaves leChaves()
{
    ini::IniFile f(CaminhoArquivoINI());
    f.load();
    const QString s = QString::fromUtf16(kSecaoZEVA);
    Chaves c;
    c.ano = f.readString(s, QStringLiteral("Ano"));
    c.servidor = f.readString(s, QStringLiteral("Servidor"));
    c.soServidor = f.readString(s, QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS"));
    c.base = f.readString(s, QStringLiteral("Caminho_Base_Dados"));
    c.dir = f.readString(s, QStringLiteral("Diretorio_Servidor"));
    c.servidorTabdef = f.readString(s, QStringLiteral("ServidorTABDEF"));
    c.baseTabdef = f.readString(s, QStringLiteral("Caminho_Base_Dados_TABDEF"));
    c.dirTabdef = f.readString(s, QStringLiteral("Diretorio_Servidor_TABDEF"));
    c.servidorFotos = f.readString(s, QStringLiteral("ServidorFOTOS"));
    c.baseFotos = f.readString(s, QStringLiteral("Caminho_Base_Fotos"));
    c.dirFotos = f.readString(s, QStringLiteral("Diretorio_Servidor_FOTOS"));
    if (trimmed(c.dirTabdef).isEmpty())
        c.dirTabdef = c.dir;
    if (trimmed(c.dirFotos).isEmpty())
        c.dirFotos = c.dir;
    if (c.baseTabdef.isEmpty())
        c.baseTabdef = RaizSuite(c.base);
    if (c.servidorTabdef.isEmpty())
        c.servidorTabdef = c.servidor;
    return c;
}

// The optional decimal number after the first two characters of a code, or def.
int sufixo(const QString& codigo, int def)
{
    const QString n = codigo.mid(2);
    return n.isEmpty() ? def : comoInteiro(n);
}

bool extensaoFDB(const QString& arquivo)
{
    return QFileInfo(arquivo.trimmed()).suffix().trimmed().compare(QStringLiteral("FDB"), Qt::CaseInsensitive) == 0;
}

QString tabdef(const QString& raiz, const QString& sep)
{
    return comSeparador(raiz, sep) + QStringLiteral("TABDEF") + sep;
}

QString modoServidor(const QString& cod, const Chaves& c, const QString& w)
{
    const QString p = c.soServidor == QLatin1String("LINUX") ? QStringLiteral("/") : QStringLiteral("\\");
    const QString& dir = c.dir;
    const QString& base = c.base;
    const QString srv = c.servidor + QLatin1Char(':');
    auto arq = [&](int ano) -> QString { return QStringLiteral("ARQ") + QString::number(ano); };
    auto ano = [&] { return comoInteiro(c.ano); };
    const QString arqAno = QStringLiteral("ARQ") + c.ano;

    if (cod == u"D")
        return dir + arqAno + w;
    if (cod == u"DF")
        return c.dirFotos + QStringLiteral("FOTOS") + w;
    if (cod == u"B")
        return srv + base + arqAno + p;
    if (cod == u"BF") {
        const QString fs = c.servidorFotos + QLatin1Char(':');
        if (extensaoFDB(c.baseFotos))
            return fs + c.baseFotos;
        return fs + c.baseFotos + QStringLiteral("FOTOS") + p + QStringLiteral("ZEVAFOTOS.FDB");
    }
    if (cod.startsWith(u"DA"))
        return dir + arq(ano() - sufixo(cod, 1)) + w;
    if (cod.startsWith(u"DS")) {
        const int a = ano();
        return dir + arq(cod.size() > 2 ? a - sufixo(cod, 0) : a + 1) + w;
    }
    if (cod.startsWith(u"BA"))
        return srv + base + arq(ano() - sufixo(cod, 1)) + p;
    if (cod.startsWith(u"BP"))
        return srv + base + arq(ano() + sufixo(cod, 1)) + p;
    if (cod.startsWith(u"BS")) {
        const int a = ano();
        return srv + base + arq(cod.size() > 2 ? a - sufixo(cod, 0) : a + 1) + p;
    }
    for (int n = 2; n <= 5; ++n) {
        if (cod.startsWith(QStringLiteral("B%1A").arg(n)))
            return srv + base + arq(ano() - n) + p;
    }
    if (cod == u"TD")
        return criada(tabdef(RaizSuite(c.dirTabdef), w));
    if (cod == u"TB")
        return c.servidorTabdef + QLatin1Char(':') + tabdef(c.baseTabdef, p);
    if (cod == u"BK")
        return base + arqAno + p;
    if (cod == u"BKF") {
        if (extensaoFDB(c.baseFotos))
            return c.baseFotos;
        return c.baseFotos + QStringLiteral("FOTOS") + p + QStringLiteral("ZEVAFOTOS.FDB");
    }
    if (cod == u"BKA")
        return base + arq(ano() - 1) + p;
    if (cod == u"BKT")
        return base + arqAno + p + QStringLiteral("TEMP") + p;
    if (cod == u"BKAD")
        return criada(dir + arqAno + w + QStringLiteral("BCK") + w);
    if (cod == u"BKAB") {
        criada(dir + arqAno + w + QStringLiteral("BCK") + w);
        return base + arqAno + w + QStringLiteral("BCK") + w;
    }
    if (cod == u"AP")
        return dir;
    if (cod == u"TPD")
        return criada(dir + arqAno + w + QStringLiteral("TEMP") + w);
    if (cod == u"TPB") {
        criada(dir + arqAno + w + QStringLiteral("TEMP") + w);
        return base + arqAno + w + QStringLiteral("TEMP") + w;
    }
    if (cod == u"DE")
        return criada(dir + arqAno + w + QStringLiteral("EXPORTA") + w);
    if (cod == u"DI")
        return criada(dir + arqAno + w + QStringLiteral("IMPORTA") + w);
    if (cod == u"RTM")
        return criada(dir + QStringLiteral("RTM") + w);
    if (cod == u"EXE")
        return comSeparador(RaizSuite(dir), w);
    return QString();
}

QString modoLocal(const QString& cod, const Chaves& c)
{
    const QString p = c.soServidor == QLatin1String("LINUX") ? QStringLiteral("/") : QStringLiteral("\\");
    const QString& base = c.base;
    const QString arqAno = base + QStringLiteral("ARQ") + c.ano + p;
    auto arq = [&](int ano) -> QString { return base + QStringLiteral("ARQ") + QString::number(ano) + p; };

    if (cod == u"B" || cod == u"D" || cod == u"BK")
        return arqAno;
    if (cod.startsWith(u"BA") || cod.startsWith(u"DA"))
        return arq(comoInteiro(c.ano) - sufixo(cod, 1));
    for (int n = 2; n <= 4; ++n) {
        if (cod.startsWith(QStringLiteral("B%1A").arg(n)))
            return arq(comoInteiro(c.ano) - n);
    }
    if (cod == u"AP")
        return base;
    if (cod == u"BKAD" || cod == u"BKAB")
        return criada(arqAno + QStringLiteral("BCK") + p);
    if (cod == u"TPD" || cod == u"TPB")
        return criada(arqAno + QStringLiteral("TEMP") + p);
    if (cod == u"DE")
        return criada(arqAno + QStringLiteral("EXPORTA") + p);
    if (cod == u"DI")
        return criada(arqAno + QStringLiteral("IMPORTA") + p);
    if (cod == u"RTM")
        return criada(base + QStringLiteral("RTM") + p);
    if (cod == u"EXE")
        return comSeparador(RaizSuite(base), p);
    // TD, TB and every other code: the table-definitions folder under the suite root.
    return tabdef(RaizSuite(base), p);
}

} // namespace

const Ambiente& ambiente()
{
    auto& a = ambienteDefinido();
    if (a)
        return *a;
    // Before the application object exists the executable's folder is not known yet: answer
    // without keeping the answer.
    static thread_local Ambiente provisorio;
    if (!QCoreApplication::instance()) {
        provisorio = ambienteDoProcesso();
        return provisorio;
    }
    a = ambienteDoProcesso();
    return *a;
}

void defineAmbiente(const Ambiente& a)
{
    ambienteDefinido() = a;
}

void restauraAmbiente()
{
    ambienteDefinido().reset();
}

void defineInstalaTratamentoExcecao(std::function<void()> instala)
{
    instalaTratamento() = std::move(instala);
}

QString RaizSuite(const QString& caminho)
{
    const qsizetype pos = caminho.indexOf(QStringLiteral("ZEVA_8"), 0, Qt::CaseInsensitive);
    if (pos < 0)
        return caminho;
    // The letters are kept as written: a Linux server or workstation tells the cases apart.
    return caminho.left(pos + 6);
}

QString arquivoNaPasta(const QString& pasta, const QString& nome)
{
    const QString exato = pasta + nome;
    if (QFileInfo::exists(exato))
        return exato;
    const QDir d(pasta);
    if (d.exists()) {
        const QStringList entradas = d.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& e : entradas) {
            if (e.compare(nome, Qt::CaseInsensitive) == 0)
                return pasta + e;
        }
    }
    return exato;
}

QString LocalizaArquivoINI(const QString& NomeArquivo)
{
    if (const auto& instala = instalaTratamento())
        instala();

    const Ambiente& a = ambiente();
    const QString pastaExe = a.pastaExecutavel;

    ini::IniFile local(arquivoNaPasta(pastaExe, NomeArquivo));
    local.load();
    const QString s = QString::fromUtf16(kSecaoZEVA);
    const bool terminal = local.readString(s, QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N")).trimmed() == u"S";
    if (!terminal)
        return pastaExe;
    const bool cidade
        = local.readString(s, QStringLiteral("TERMINAL_SERVICES_INSTALL_NORVALIS_CIDADE_ZEVA_EXES"), QStringLiteral("N")).trimmed()
          == u"S";

    const QString appData = a.variavel ? a.variavel(QStringLiteral("APPDATA")) : QString();
    if (appData.trimmed().isEmpty())
        return pastaExe; // no per-user folder to speak of
    const QString sep = appData.contains(u'/') ? QStringLiteral("/") : QStringLiteral("\\");
    QString u = appData + sep + QStringLiteral("Norvalis") + sep;

    const QString dominio = a.dominioFabricante ? a.dominioFabricante().trimmed().toUpper() : QString();
    const QString userDomain = a.variavel ? a.variavel(QStringLiteral("USERDOMAIN")).trimmed().toUpper() : QString();
    if ((!dominio.isEmpty() && userDomain == dominio) || cidade) {
        QString exe = pastaExe;
        exe.replace(u' ', u'_');
        exe = exe.trimmed();
        const QStringList elementos = exe.split(a.separadorEstacao);
        if (elementos.size() > 2) {
            const QString pai = elementos.at(elementos.size() - 3);
            if (!pai.trimmed().isEmpty())
                u += pai.trimmed() + sep;
        }
    }
    u += QStringLiteral("ZEVA_8") + sep;

    const QString copia = arquivoNaPasta(u, NomeArquivo);
    if (!QFileInfo::exists(copia)) {
        if (!criaPasta(u))
            return pastaExe;
        if (!CopiaArquivo(arquivoNaPasta(pastaExe, NomeArquivo), u + NomeArquivo, false))
            return pastaExe;
    }
    return QFileInfo::exists(arquivoNaPasta(u, NomeArquivo)) ? u : pastaExe;
}

QString CaminhoArquivoINI()
{
    const QString nome = QString::fromUtf16(kArquivoINI);
    return arquivoNaPasta(LocalizaArquivoINI(nome), nome);
}

QString RetornaDiretorio(const QString& Codigo)
{
    const Chaves c = leChaves();
    const QString cod = Codigo.toUpper();
    if (!c.servidor.isEmpty())
        return modoServidor(cod, c, ambiente().separadorEstacao);
    return modoLocal(cod, c);
}

QString NomeModulo()
{
    const QFileInfo fi(ambiente().arquivoExecutavel);
    QString nome = fi.fileName().toLower();
    const QString ext = fi.suffix().toLower();
    if (!ext.isEmpty())
        nome.remove(QLatin1Char('.') + ext);
    return nome.trimmed();
}

QString LeVariavelAmbiente(const QString& Nome)
{
    const Ambiente& a = ambiente();
    return a.variavel ? a.variavel(Nome) : QString();
}

QString VerificaArquivoINI()
{
    const QString caminho = CaminhoArquivoINI();
    const QString fim = QStringLiteral("\r\rO Sistema será finalizado.");
    if (!QFileInfo::exists(caminho))
        return QStringLiteral("Arquivo de configuração ZEVA.INI não encontrado: ") + caminho + QStringLiteral(" !!!") + fim;
    ini::IniFile f(caminho);
    QString erro;
    if (!f.load(&erro) || !QFileInfo(caminho).isReadable())
        return QStringLiteral("Não foi possível ler o arquivo de configuração ZEVA.INI: ") + caminho + QStringLiteral(" !!!")
               + fim;
    const QString s = QString::fromUtf16(kSecaoZEVA);
    auto falta = [&](const QString& chave) -> QString {
        return QStringLiteral("O arquivo de configuração %1 não informa a chave \"%2\" da seção [ZEVA] !!!").arg(caminho, chave)
               + fim;
    };
    if (!f.hasSection(s))
        return QStringLiteral("O arquivo de configuração %1 não tem a seção [ZEVA] !!!").arg(caminho) + fim;
    const QString ano = f.readString(s, QStringLiteral("Ano"));
    if (ano.isEmpty())
        return falta(QStringLiteral("Ano"));
    bool ok = false;
    const int n = ano.toInt(&ok);
    if (!ok || ano.size() != 4 || n < 1000)
        return QStringLiteral(
                   "O exercício \"%1\" informado na chave \"Ano\" do arquivo de configuração %2 não é um ano válido !!!")
                   .arg(ano, caminho)
               + fim;
    if (f.readString(s, QStringLiteral("Caminho_Base_Dados")).isEmpty())
        return falta(QStringLiteral("Caminho_Base_Dados"));
    if (!f.readString(s, QStringLiteral("Servidor")).isEmpty()
        && f.readString(s, QStringLiteral("Diretorio_Servidor")).isEmpty())
        return falta(QStringLiteral("Diretorio_Servidor"));
    return QString();
}

} // namespace orvek::pastas
