/*
 * Stores or deletes the current record of one dataset and tells the user how it went. Both paths
 * first change the dataset in memory (post or deleteRecord) and then go through aplica, whose
 * result decides which boxes follow. The mostra helper turns an outcome into text, title and kind,
 * and MostraNaFamilia picks the routine that displays it. What a false return leaves behind
 * depends on the step that stopped: before the post the record is still being edited, after it the
 * change is pending.
 */
#include "app/dataset/salvar.h"

#include "app/dataset/caracteresgravaveis.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/fdconnection.h"
#include "app/shared/excecao.h"
#include "app/shared/mensagens.h"

namespace orvek::app {

namespace {

// The save scope (escopogravacao.h) over the one dataset; `erroApply` receives its count of
// refused rows (1 for a failure that was no row's). A character the database cannot store in
// another changed row is named in its own box, as the record's is before the post.
ResultadoGravacao aplica(TClientDataSet& cds, TFDConnection& conn, int* erroApply, int tolerancia,
                         const std::function<bool(UnidadeTrabalho&)>& antes = {})
{
    const ResultadoGravacao r = Grava(conn, {&cds}, {.tolerancia = tolerancia, .antes = antes});
    // Written only once an apply has run: a missing field or a declined question leaves the
    // caller's variable as it was, so it needs an initial value.
    if (erroApply)
        *erroApply = r.erros;
    // Since this box is shown here, callers return without a further message when r.caractere is
    // set.
    if (r.caractere)
        MostraCaixa(r.motivo, QStringLiteral("Atenção"), MsgTipo::Aviso);
    return r;
}

// The family's message: "!!!" or "!" wording, through its routine.
enum class Evento { Obrigatorio, FalhaGravar, Gravado, FalhaExcluir, Excluido };

// `rotulo` matters only for Obrigatorio. With the label "Data", ComSucesso says "Campo Data
// Obrigatório!!!" and SomenteFalha the same with a single "!".
void mostra(FamiliaMensagens familia, Evento evento, const QString& rotulo = QString(), const QString& proprio = QString())
{
    const bool tres = familia == FamiliaMensagens::ComSucesso || familia == FamiliaMensagens::DialogoPadrao;
    const QString fim = tres ? QStringLiteral("!!!") : QStringLiteral("!");
    QString texto;
    MsgTipo tipo = MsgTipo::Informacao;
    QString titulo;
    switch (evento) {
    case Evento::Obrigatorio:
        texto = QStringLiteral("Campo ") + rotulo + QStringLiteral(" Obrigatório") + fim;
        tipo = MsgTipo::Aviso;
        titulo = QStringLiteral("Atenção");
        break;
    case Evento::FalhaGravar:
        texto = QStringLiteral("Erro ao Gravar o Registro") + fim;
        tipo = MsgTipo::Erro;
        titulo = QStringLiteral("Erro");
        break;
    case Evento::FalhaExcluir:
        texto = QStringLiteral("Erro ao Excluir o Registro") + fim;
        tipo = MsgTipo::Erro;
        titulo = QStringLiteral("Erro");
        break;
    case Evento::Gravado:
        // Families with the single "!" leave before `proprio` is looked at, so a screen's own
        // success text does not appear in them.
        if (!tres)
            return;
        texto = QStringLiteral("Registro Gravado com Sucesso!!!");
        titulo = QStringLiteral("Atenção");
        break;
    case Evento::Excluido:
        if (!tres)
            return;
        texto = QStringLiteral("Registro Excluído com Sucesso!!!");
        titulo = QStringLiteral("Atenção");
        break;
    }
    // Replaces the wording alone; title and kind stay those of the event.
    if (!proprio.isEmpty())
        texto = proprio;
    MostraNaFamilia(familia, texto, titulo, tipo);
}

} // namespace

void MostraNaFamilia(FamiliaMensagens familia, const QString& texto, const QString& titulo, MsgTipo tipo)
{
    // `titulo` reaches the user only through MostraCaixa; the other two routines are not given it.
    switch (familia) {
    case FamiliaMensagens::DialogoPadrao:
        MensagemOK(texto, tipo);
        break;
    case FamiliaMensagens::Exibe:
        ExibeMensagem(texto, MsgTipo::Informacao);
        break;
    case FamiliaMensagens::ComSucesso:
    case FamiliaMensagens::SomenteFalha:
        MostraCaixa(texto, titulo, tipo);
        break;
    }
}

bool MostraMotivoGravacao(const ResultadoGravacao& r)
{
    if (r.ok)
        return true;
    // Meant for a result taken straight from Grava. After aplica it would show the character box a
    // second time. With an empty motivo nothing is shown, and only the false return tells of the
    // failure.
    if (r.caractere)
        MostraCaixa(r.motivo, QStringLiteral("Atenção"), MsgTipo::Aviso);
    else if (!r.motivo.isEmpty())
        TrataErroGravacao(r.motivo);
    return false;
}

bool SalvaRegistro(TClientDataSet& cds, TFDConnection& conn, const OpcoesSalvar& opcoes, int* erroApply)
{
    // what the bound editors hold and have not written yet counts for the required fields
    if (cds.active() && cds.state() != DsState::Browse)
        cds.updateRecord();
    // Stops at the first gap, so the list's order decides which field is named. A value made only
    // of spaces counts as missing.
    for (const auto& [campo, rotulo] : opcoes.obrigatorios) {
        if (cds.value(campo).toStringOrEmpty().trimmed().isEmpty()) {
            mostra(opcoes.familia, Evento::Obrigatorio, rotulo);
            if (opcoes.aoFaltar)
                opcoes.aoFaltar(campo);
            return false;
        }
    }
    // Runs after the required fields are known to be filled. A false ends the save without a
    // message from here, so the check itself must tell the user why.
    if (opcoes.validacoes && !opcoes.validacoes())
        return false;
    // A character the database cannot store: said before the post, the record stays as typed.
    const auto rotulo = [&opcoes](const QString& campo) {
        // Field names match whatever their case: "numero" finds the entry "NUMERO" and gives
        // "Número". A field outside the required list gets an empty label.
        for (const auto& [c, r] : opcoes.obrigatorios)
            if (c.compare(campo, Qt::CaseInsensitive) == 0)
                return r;
        return QString();
    };
    if (const QString c = CaractereNaoGravavelNoRegistro(cds, rotulo); !c.isEmpty()) {
        MostraCaixa(c, QStringLiteral("Atenção"), MsgTipo::Aviso);
        return false;
    }
    // Every return above leaves the record unposted; from here on a failure leaves a posted change
    // waiting to be applied.
    cds.post();
    if (const ResultadoGravacao r = aplica(cds, conn, erroApply, opcoes.tolerancia); !r.ok) {
        if (r.caractere)
            return false;
        // The cause, through the error translation, before the family's message.
        if (!r.motivo.isEmpty())
            TrataErroGravacao(r.motivo);
        mostra(opcoes.familia, Evento::FalhaGravar);
        return false;
    }
    mostra(opcoes.familia, Evento::Gravado);
    // Runs even in families that show no success message, and after the box in those that do.
    if (opcoes.aposGravar)
        opcoes.aposGravar();
    return true;
}

bool ExcluiRegistro(TClientDataSet& cds, TFDConnection& conn, FamiliaMensagens familia, int* erroApply)
{
    // Everything but the family keeps its default: no tolerance for refused rows, a refused
    // deletion left pending, and no work before it.
    return ExcluiRegistro(cds, conn, OpcoesExcluir{.familia = familia}, erroApply);
}

bool ExcluiRegistro(TClientDataSet& cds, TFDConnection& conn, const OpcoesExcluir& opcoes, int* erroApply)
{
    // Gives the same silent false as a declined question; the caller cannot tell the two apart.
    if (cds.isEmpty())
        return false;
    const QString pergunta
        = opcoes.pergunta.isEmpty() ? QStringLiteral("Deseja realmente Excluir o Registro?") : opcoes.pergunta;
    if (opcoes.padraoNao) {
        // Any answer other than Sim cancels the deletion.
        if (CaixaMensagem(pergunta, MsgTipo::Personalizado, MsgBotao::Sim | MsgBotao::Nao, QStringLiteral("Atenção"),
                          {QStringLiteral("&Sim"), QStringLiteral("&Não")}, 0, MsgResultado::Nao)
            != MsgResultado::Sim)
            return false;
    } else if (!Confirma(pergunta)) {
        return false;
    }
    // The row leaves the dataset before opcoes.antes is called inside aplica, so that callback
    // must have its key captured beforehand instead of reading it from the current record.
    cds.deleteRecord();
    if (const ResultadoGravacao r = aplica(cds, conn, erroApply, opcoes.tolerancia, opcoes.antes); !r.ok) {
        // Done before the character case returns, so each kind of refusal takes the row back when
        // the option is set.
        if (opcoes.descartaRecusada)
            cds.cancelUpdates();
        if (r.caractere)
            return false;
        if (!r.motivo.isEmpty())
            TrataErroGravacao(r.motivo);
        mostra(opcoes.familia, Evento::FalhaExcluir, QString(), opcoes.textoFalha);
        return false;
    }
    mostra(opcoes.familia, Evento::Excluido, QString(), opcoes.textoSucesso);
    return true;
}

} // namespace orvek::app
