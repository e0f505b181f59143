// The reports of sales and purchase orders, each of those that have reached a certain state.
#pragma once

#include "app/reports/rules/report_job.h"

namespace app {

enum class OrderReport { BackOrders, OutstandingSales, Despatched, OutstandingPurchases, Delivered };

Outcome WriteOrderReport(const ReportJob& job, OrderReport which, const ChosenRecords& orders);

}  // namespace app
