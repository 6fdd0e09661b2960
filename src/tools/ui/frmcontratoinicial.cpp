#include "tools/ui/frmcontratoinicial.h"

#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/ui/frmlancmanualtelas.h"

#include <memory>

namespace orvek::tools {

DescricaoGrade DescricaoContratoInicial(const ContextoGrade& c)
{
    DescricaoGrade d;
    d.classe = QStringLiteral("TFrmContratoInicial");
    d.legenda = QStringLiteral("TCE MT");
    d.titulo = QStringLiteral("Inicialização de Contratos no Diário");
    d.tituloLista = QStringLiteral("Listagem do Diario com a Rotina Inicial Processada");
    // The first entity of the list, not every entity.
    d.entidade = ListaEntidade::Primeira;
    d.particao = true;
    d.filtros = {{QStringLiteral("Conta Contábil"), QStringLiteral("A.BALCO")},
                 {QStringLiteral("Contrato"), QStringLiteral("A.CONTRATO")},
                 {QStringLiteral("Tipo"), QStringLiteral("A.CONTRATO_TIPO")}};
    d.principal.nome = QStringLiteral("CdsDiario");
    // By every loaded column: a row changed meanwhile by someone else is refused.
    d.principal.tabela = QStringLiteral("CONDIA_TCE");
    d.principal.colunas = {{QStringLiteral("UG"), QStringLiteral("UG")},
                           {QStringLiteral("BALCO"), QStringLiteral("Conta Contábil")},
                           {QStringLiteral("DEBIT"), QStringLiteral("Vlr.Débito"), false, QStringLiteral("###,###,##0.00")},
                           {QStringLiteral("CREDI"), QStringLiteral("Vlr.Crédito"), false, QStringLiteral("###,###,##0.00")},
                           {QStringLiteral("CONTRATO"), QStringLiteral("Contrato ( 9999/99 ) *"), true},
                           {QStringLiteral("NUMCONTRATO"), QStringLiteral("Nro Contrato"), true},
                           {QStringLiteral("ANO_CONTRATO"), QStringLiteral("Ano Contrato *"), true},
                           {QStringLiteral("CONTRATO_TIPO"), QStringLiteral("Tipo *"), true},
                           {QStringLiteral("CONTRATO_XML"), QStringLiteral("N.Detalhado do Contrato"), true}};
    // a year of four digits, whatever type the user's table gives the column
    for (ColunaGrade& coluna : d.principal.colunas)
        if (coluna.campo == QLatin1String("ANO_CONTRATO"))
            coluna.regra = entry::RegraValor::Ano;
    d.principal.consulta = [d](const EstadoGrade& e) {
        ConsultaGrade q;
        q.sql = QStringLiteral("SELECT A.SEQUENCIA, A.UG, A.BALCO, A.DEBIT, A.CREDI, A.CONTRATO, A.NUMCONTRATO, "
                               "A.ANO_CONTRATO, A.CONTRATO_TIPO, A.CONTRATO_XML FROM CONDIA_TCE A WHERE A.IE = '1' "
                               "AND A.BALCO IN (SELECT B.BALCO FROM CONPLA_TCE B WHERE B.TAG = '16'")
                + QStringLiteral(") AND A.UG = :UG");
        q.parametros.append({QStringLiteral("UG"), fb::Value(e.entidade.value_or(0))});
        AplicaFiltroGrade(d, e, q);
        q.sql += QStringLiteral(" ORDER BY A.BALCO");
        return q;
    };
    // The entity's lock, lifted and put back inside the save's transaction (a rollback
    // undoes both movements).
    auto trava = std::make_shared<fb::Value>();
    d.naTransacao = [trava](app::TFDConnection& conexao, const EstadoGrade& e, bool depois) {
        const fb::Value ug(e.entidade.value_or(0));
        app::TFDQuery q(&conexao);
        if (!depois) {
            q.setSQL(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = :UG"));
            q.setParam(QStringLiteral("UG"), ug);
            q.open();
            *trava = q.isEmpty() ? fb::Value() : q.value(QStringLiteral("TRAVADIARIO"));
            if (!trava->isNull())
                q.execSQL(QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = NULL WHERE EMPRESA = ?"), {ug});
        } else if (!trava->isNull()) {
            q.execSQL(QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = ? WHERE EMPRESA = ?"), {*trava, ug});
        }
    };
    return d;
}

TFrmContratoInicial::TFrmContratoInicial(ContextoGrade contexto, QWidget* parent)
    : TFrmEditorGrade(DescricaoContratoInicial(contexto), contexto, parent)
{
}

void RegistraContratoInicial()
{
    app::ui::RegistraTelaManual(QStringLiteral("TFrmContratoInicial"), [](QWidget* dono) -> QWidget* {
        ContextoGrade c;
        if (!ContextoDoPrograma(c))
            return nullptr;
        return new TFrmContratoInicial(c, dono);
    });
}

} // namespace orvek::tools
