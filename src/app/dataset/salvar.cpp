#include "app/dataset/salvar.h"

#include "app/dataset/fdconnection.h"
#include "app/shared/excecao.h"
#include "app/shared/mensagens.h"

#include <exception>

namespace orvek::app {

namespace {

// Starts a transaction when none is open, applies, then commits or rolls back.
// On failure motivo receives the engine's (or the dataset layer's) reason.
bool aplica(TClientDataSet& cds, TFDConnection& conn, int* erroApply, QString& motivo)
{
    const bool propria = !conn.inTransaction();
    if (propria)
        conn.startTransaction();
    int erros = 0;
    try {
        erros = cds.applyUpdates(0);
        if (erros != 0 && !cds.lastApplyErrors().isEmpty())
            motivo = cds.lastApplyErrors().first().message;
    } catch (const std::exception& e) {
        erros = -1;
        motivo = QString::fromUtf8(e.what());
    } catch (...) {
        erros = -1;
    }
    if (erroApply)
        *erroApply = erros < 0 ? 1 : erros;
    if (erros != 0) {
        try {
            conn.rollback();
        } catch (...) {
        }
        return false;
    }
    if (propria)
        conn.commit();
    return true;
}

} // namespace

bool SalvaRegistro(TClientDataSet& cds, TFDConnection& conn, const OpcoesSalvar& opcoes, int* erroApply)
{
    const bool umaExclamacao = opcoes.familia == FamiliaMensagens::SomenteFalha;
    for (const auto& [campo, rotulo] : opcoes.obrigatorios) {
        if (cds.value(campo).toStringOrEmpty().trimmed().isEmpty()) {
            MostraCaixa(QStringLiteral("Campo ") + rotulo + (umaExclamacao ? QStringLiteral(" Obrigatório!") : QStringLiteral(" Obrigatório!!!")),
                        QStringLiteral("Atenção"), MsgTipo::Aviso);
            return false;
        }
    }
    if (opcoes.validacoes && !opcoes.validacoes())
        return false;
    cds.post();
    QString motivo;
    if (!aplica(cds, conn, erroApply, motivo)) {
        // The cause, through the error translation, before the family's message.
        if (!motivo.isEmpty())
            TrataErroGravacao(motivo);
        if (umaExclamacao)
            MostraCaixa(QStringLiteral("Erro ao Gravar o Registro!"), QStringLiteral("Erro"), MsgTipo::Erro);
        else
            MostraCaixa(QStringLiteral("Erro ao Gravar o Registro!!!"), QStringLiteral("Erro"), MsgTipo::Erro);
        return false;
    }
    if (!umaExclamacao)
        MostraCaixa(QStringLiteral("Registro Gravado com Sucesso!!!"), QStringLiteral("Atenção"), MsgTipo::Informacao);
    if (opcoes.aposGravar)
        opcoes.aposGravar();
    return true;
}

bool ExcluiRegistro(TClientDataSet& cds, TFDConnection& conn, FamiliaMensagens familia, int* erroApply)
{
    if (cds.isEmpty() || !Confirma(QStringLiteral("Deseja realmente Excluir o Registro?")))
        return false;
    cds.deleteRecord();
    const bool umaExclamacao = familia == FamiliaMensagens::SomenteFalha;
    QString motivo;
    if (!aplica(cds, conn, erroApply, motivo)) {
        if (!motivo.isEmpty())
            TrataErroGravacao(motivo);
        MostraCaixa(umaExclamacao ? QStringLiteral("Erro ao Excluir o Registro!") : QStringLiteral("Erro ao Excluir o Registro!!!"),
                    QStringLiteral("Erro"), MsgTipo::Erro);
        return false;
    }
    if (!umaExclamacao)
        MostraCaixa(QStringLiteral("Registro Excluído com Sucesso!!!"), QStringLiteral("Atenção"), MsgTipo::Informacao);
    return true;
}

} // namespace orvek::app
