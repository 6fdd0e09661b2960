#pragma once
// The launcher hand-over: the suite's main module tells this program who is logged in, whether
// he may open this module and which partition to use. The exchange is a request record and a
// reply record of scrambled, length-prefixed texts at fixed offsets, carried by a channel (a
// local socket in the program; a fake launcher in tests). In developer mode there is no
// exchange: the user is MASTER with every right and the partition comes from the settings.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace orvek::app {

// What the hand-over needs of the outside world.
class CanalPassagem
{
public:
    virtual ~CanalPassagem();
    // Whether a launcher window of that class is there.
    virtual bool localiza(const QString& classeJanela) = 0;
    // Sends the request (dwData 0) and returns the launcher's reply, nullopt when none came.
    virtual std::optional<QByteArray> envia(const QString& classeJanela, const QByteArray& pedido, quint64 remetente) = 0;
};
// The program's channel: the local socket of the platform layer.
std::unique_ptr<CanalPassagem> CanalPassagemSocket(int limiteMs = 15000);

// The settings of the exchange (ORVEK9.INI [ORVEK9]; the key is CriptoKeys::handOverKey()).
struct ConfiguracaoPassagem
{
    QString classeLancador;             // ClasseLancador
    QString palavraLancadorAlternativo; // PalavraLancadorAlternativo (first parameter)
    QString classeLancadorAlternativo;  // ClasseLancadorAlternativo
    QString textoAutenticacao;          // TextoAutenticacao: 10 capitals and 8 digits
    static ConfiguracaoPassagem doPrograma();
};

// The results the main form copies when the hand-over answers true.
struct ResultadoPassagem
{
    QString login, senha, nome, codigoUsuario, codigoCurto, texto545, texto902, particao;
    bool respostaRecebida = false;
    bool aceito = false;
    bool direitoModulo = false;
    bool logado = false;
};

// Record layout.
inline constexpr int kTamanhoPedido = 303;
inline constexpr int kTamanhoResposta = 1003;
struct CampoResposta
{
    int offset;
    int mantidos; // characters kept after unscrambling
};
namespace resposta {
inline constexpr CampoResposta Login{0, 120}, Senha{121, 100}, Nome{222, 120}, Codigo{343, 100}, CodigoCurto{444, 3},
    Texto545{545, 100}, Eco{646, 100}, EstadoLogin{747, 10}, DireitoModulo{859, 30}, Particao{890, 11}, Texto902{902, 100};
}

// A length-prefixed text at an offset: written cut to 255 (and to the record's end), read only
// within the record (a field beyond its end is empty).
void EscreveCampo(QByteArray& registro, int offset, const QByteArray& texto);
QByteArray LeCampo(const QByteArray& registro, int offset);

// The module code of an executable file name (settings section [MODULOS_SUITE] of ORVEK9.INI,
// keys the upper-case file names; a key "NOME.EXE@<word>" gives the code used when the second
// command-line parameter equals <word>). "0" when absent.
QString RETORNA_CODIGO_MODULO(const QString& arquivo);

class TfrmQTRModulo : public QObject
{
    Q_OBJECT
public:
    explicit TfrmQTRModulo(QObject* parent = nullptr);
    ~TfrmQTRModulo() override;

    // Channel and settings (default: the program's own).
    void setCanal(std::unique_ptr<CanalPassagem> canal);
    void setConfiguracao(const ConfiguracaoPassagem& c) { m_config = c; }
    // Developer-mode partition (default RETORNA_DB_DEBUG()).
    void setParticaoDesenvolvedor(std::function<QString()> f) { m_particaoDesenv = std::move(f); }

    QString caption() const { return QStringLiteral("Verificando Usuário"); }
    // Developer mode or the exchange; true when the session user may use the program. Shows
    // its own messages.
    bool MODULO_LIBERADO();
    // Handles the launcher's reply.
    void WMCopyData(const QByteArray& dados);

    const ResultadoPassagem& resultado() const { return m_res; }
    // This window's handle as the records carry it.
    quint64 handle() const;

private:
    QString cifra(const QString& texto) const;
    QString decifra(const QByteArray& campo, int mantidos) const;

    std::unique_ptr<CanalPassagem> m_canal;
    ConfiguracaoPassagem m_config;
    std::function<QString()> m_particaoDesenv;
    ResultadoPassagem m_res;
    QString m_autenticacaoEnviada; // the plain text sent at offset 101
};

// The hand-over results of the last exchange (the main form copies them).
ResultadoPassagem& ResultadosPassagem();

} // namespace orvek::app
