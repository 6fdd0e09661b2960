#include "rules/sources/verificacoescadastro.h"

#include "app/dataset/fdquery.h"
#include "app/shared/erros.h"
#include "app/shared/ini_programa.h"

#include <QLocale>

namespace orvek::rules {

namespace {

// The built-in login of the accounting product (the main data module's) and the fixed options.
void preparaConexao(app::TFDConnection& c, const QString& banco)
{
    const ini::ConfiguracaoPrograma& cfg = ini::configuracaoPrograma();
    fb::ConnectParams& p = c.params();
    p.database = banco;
    p.user = cfg.usuarioBanco;
    p.password = cfg.senhaBanco;
    p.dialect = 3;
    p.charset = QStringLiteral("UTF8");
}

} // namespace

TVerificacoesCadastro::TVerificacoesCadastro(QObject* AOwner, const QString& CodEmpresa, const QString& StrConn,
                                             const QString& StrConnPCASP, bool UtilizaPlanoPadrao, int _DB)
    : QObject(AOwner), _Owner(AOwner), Empresa(CodEmpresa), FDB(_DB), VUtilizaPlanoPadrao(UtilizaPlanoPadrao)
{
    preparaConexao(Conexao, StrConn);
    preparaConexao(ConexaoPCASP, StrConnPCASP);
    preparaConexao(ConexaoAnt, QString());
    // every statement of the object keeps to the partition it was given
    for (app::TFDConnection* c : {&Conexao, &ConexaoPCASP, &ConexaoAnt})
        c->setParticao(FDB);
    CDSAUX.setProvider(&QAUX);
    CDSVERIFICA.setProvider(&QVERIFICA);
    CDSANT.setProvider(&QANT);
    QrxGrava.setProvider(&QGRAVA);

    app::TFDQuery Qrx(&ConexaoExercicio());
    if (FDB < 0) {
        Qrx.setSQL(QStringLiteral("select count(CGC) from cadcli "));
        Qrx.open();
        if (!Qrx.isEmpty() && Qrx.row(0).at(0).toInt64() > 1) {
            Qrx.close();
            throw ErroBancoDados(
                QStringLiteral("Necessário informar o DB no construtor da classe “TVerificacoesCadastro” do Projeto!"));
        }
        Qrx.close();
    }
    Qrx.setSQL(QStringLiteral("select mexer, est, CGC, PCASP, CORR_EXTRA from cadcli"));
    Qrx.open();
    if (!Qrx.isEmpty()) {
        Qrx.first();
        Mexer = Qrx.value(QStringLiteral("MEXER")).toStringOrEmpty();
        UF = QLocale().toUpper(Qrx.value(QStringLiteral("EST")).toStringOrEmpty());
        CGC = Qrx.value(QStringLiteral("CGC")).toStringOrEmpty();
        PCASP = Qrx.value(QStringLiteral("PCASP")).toStringOrEmpty();
        CORR_EXTRA = Qrx.value(QStringLiteral("CORR_EXTRA")).toStringOrEmpty();
    }
    Qrx.close();
}

TVerificacoesCadastro::~TVerificacoesCadastro()
{
    FechaConexoes();
}

void TVerificacoesCadastro::FechaConexoes()
{
    // A dataset left open over a closed connection would apply nowhere: the chains close first.
    for (app::TClientDataSet* cds : {&CDSAUX, &CDSVERIFICA, &CDSANT, &QrxGrava})
        if (cds->active())
            cds->close();
    Conexao.close();
    ConexaoPCASP.close();
    ConexaoAnt.close();
}

app::TFDConnection& TVerificacoesCadastro::ConexaoExercicio()
{
    if (!Conexao.connected()) {
        Conexao.open();
        try {
            afterconection();
        } catch (...) {
            // A connect whose context statements fail is a failed connect.
            Conexao.close();
            throw;
        }
    }
    return Conexao;
}

void TVerificacoesCadastro::afterconection()
{
    app::TFDQuery q(&Conexao);
    q.execSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('_DB', ?);"), {fb::Value(QString::number(FDB))});
    q.execSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'N');"));
}

int TVerificacoesCadastro::ano() const
{
    bool ok = false;
    const int a = Mexer.trimmed().toInt(&ok);
    if (!ok)
        throw ErroConversao(QStringLiteral("'%1' não é um exercício válido.").arg(Mexer));
    return a;
}

app::FabricaVerificacoesCadastro FabricaVerificacoes()
{
    return [](QObject* AOwner, int DB, bool UtilizaPlanoPadrao, const QString& StrConnPCASP, const QString& StrConn,
              const QString& CodEmpresa) -> QObject* {
        return new TVerificacoesCadastro(AOwner, CodEmpresa, StrConn, StrConnPCASP, UtilizaPlanoPadrao, DB);
    };
}

void InstalaVerificacoesCadastro()
{
    app::DefineFabricaVerificacoesCadastro(FabricaVerificacoes());
}

} // namespace orvek::rules
